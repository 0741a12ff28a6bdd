#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/Registry.h"
#include "tests/ui/TempUserStore.h"

namespace {

std::wstring Wide(std::string_view ascii) {
    return std::wstring(ascii.begin(), ascii.end());
}

// The key of the remembered location and the keys above it, from the top.
std::vector<std::wstring> KeyAndParents() {
    std::vector<std::wstring> keys;
    std::wstring path;
    std::wstring part;
    for (const wchar_t character : Wide(kRememberedLocationKey) + L'\\') {
        if (character != L'\\') {
            part += character;
        } else if (!part.empty()) {
            path += (path.empty() ? L"" : L"\\") + part;
            keys.push_back(path);
            part.clear();
        }
    }
    return keys;
}

bool KeyExists(const std::wstring& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return false;
    }
    RegCloseKey(key);
    return true;
}

// A value as the registry keeps it: its type and its bytes.
struct Value {
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
};

// Read as it is kept, byte for byte (RegGetValue would add a missing NUL).
std::optional<Value> ReadValue(const std::wstring& keyPath, const std::wstring& name) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, keyPath.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    Value value;
    DWORD size = 0;
    LONG result = RegQueryValueExW(key, name.c_str(), nullptr, &value.type, nullptr, &size);
    if (result == ERROR_SUCCESS) {
        value.data.resize(size);
        result =
            RegQueryValueExW(key, name.c_str(), nullptr, &value.type, value.data.data(), &size);
        value.data.resize(size);
    }
    RegCloseKey(key);
    if (result != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return value;
}

void WriteValue(const std::wstring& key, const std::wstring& name, const Value& value) {
    RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), name.c_str(), value.type, value.data.data(),
                    static_cast<DWORD>(value.data.size()));
}

void DeleteValue(const std::wstring& key, const std::wstring& name) {
    RegDeleteKeyValueW(HKEY_CURRENT_USER, key.c_str(), name.c_str());
}

}  // namespace

struct TempUserStore::State {
    std::vector<std::wstring> keys = KeyAndParents();
    std::wstring name = Wide(kRememberedLocationName);
    std::vector<std::wstring> missingKeys;
    std::optional<Value> saved;
    std::wstring refusingKey;
    HKEY refusing = nullptr;
};

TempUserStore::TempUserStore() : state_(std::make_unique<State>()) {
    for (const std::wstring& key : state_->keys) {
        if (!KeyExists(key)) {
            state_->missingKeys.push_back(key);
        }
    }
    state_->saved = ReadValue(state_->keys.back(), state_->name);
    if (state_->saved) {
        DeleteValue(state_->keys.back(), state_->name);
    }
}

TempUserStore::~TempUserStore() {
    if (state_->refusing != nullptr) {
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        RegCloseKey(state_->refusing);
        RegDeleteKeyW(HKEY_CURRENT_USER, state_->refusingKey.c_str());
    }
    if (state_->saved) {
        WriteValue(state_->keys.back(), state_->name, *state_->saved);
    } else {
        DeleteValue(state_->keys.back(), state_->name);
    }
    // The deepest first; a key that holds others meanwhile stays.
    for (auto key = state_->missingKeys.rbegin(); key != state_->missingKeys.rend(); ++key) {
        RegDeleteKeyW(HKEY_CURRENT_USER, key->c_str());
    }
}

// For this process alone HKEY_CURRENT_USER becomes a volatile key of the
// test's own: below a volatile key no lasting key can be made, and the store
// makes lasting keys. Being volatile, it cannot outlive the session either.
void TempUserStore::RefuseNewKeys() {
    state_->refusingKey = L"Kestrune test " + std::to_wstring(GetCurrentProcessId());
    if (RegCreateKeyExW(HKEY_CURRENT_USER, state_->refusingKey.c_str(), 0, nullptr,
                        REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr, &state_->refusing,
                        nullptr) == ERROR_SUCCESS) {
        RegOverridePredefKey(HKEY_CURRENT_USER, state_->refusing);
    }
}
