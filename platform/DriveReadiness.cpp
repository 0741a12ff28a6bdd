/*
 * Checks drive letters and runs a drive query with pending events processed before and after it,
 * so the caller's window stays responsive around a query that may block.
 */
#include "platform/DriveReadiness.h"

#include "platform/Error.h"
#include "platform/LetterCase.h"

namespace platform {

char ValidDriveLetter(char letter) {
    const char upper = AsciiUpper(letter);
    if (upper < 'A' || upper > 'Z') {
        throw ConversionError("Not a valid drive letter");
    }
    return upper;
}

// afterQuery and a second round of events run whether query returns or throws; the query's error
// is rethrown only after both.
bool QueryBetweenEvents(const ProcessEvents& processEvents, const std::function<bool()>& query,
                        const std::function<void()>& afterQuery) {
    bool ready = false;
    try {
        processEvents();
        ready = query();
    } catch (...) {
        afterQuery();
        // Should this round fail too, its error replaces the first one.
        processEvents();
        throw;
    }
    afterQuery();
    processEvents();
    return ready;
}

}  // namespace platform
