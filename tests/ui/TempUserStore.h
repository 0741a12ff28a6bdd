#pragma once

#include <memory>

// The per-user store as a test finds it: remembering nothing, and given back
// as it was when the object goes. On Linux $XDG_CONFIG_HOME points to a
// temporary folder meanwhile. On Windows the store is the registry itself:
// the remembered value is saved and removed, then put back, and keys above it
// that were missing are removed again, so that a test run on a player's
// machine loses nothing.
class TempUserStore {
public:
    TempUserStore();
    ~TempUserStore();
    TempUserStore(const TempUserStore&) = delete;
    TempUserStore& operator=(const TempUserStore&) = delete;

    // From now on the store can make no key of its own, so the location
    // cannot be remembered.
    void RefuseNewKeys();

private:
    struct State;
    std::unique_ptr<State> state_;
};
