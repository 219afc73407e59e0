/*
 * Records and logs how a load or save went. Both failure methods go through `Fail`, and a later
 * outcome overrides the flags, as when a backup loads after its file failed.
 */
#include "framework/data/DataResult.h"

#include "framework/core/Prelude.h"

namespace MySystem {

// `title` is kept as a view, so its text must outlive the result.
DataResult::DataResult(std::string_view title, std::string_view fileName) : title(title), fileName(fileName) {
    Log::Info("{}\n{}", title, fileName);
}

// Leaves `error` as it was, so an earlier failure's text can remain after success.
void DataResult::ResultCompleted() {
    isCompleted = true;
    isError = false;
    Log::Info("{}\n{}\nResultCompleted", title, fileName);
}

void DataResult::ResultError(std::string_view text) {
    Fail("ResultError:", text);
}

void DataResult::ResultException(const std::exception& exception) {
    Fail("ResultException:", exception.what());
    Log::Exception(exception);
}

void DataResult::Fail(std::string_view outcome, std::string_view text) {
    error = text;
    isCompleted = false;
    isError = true;
    Log::Error("{}\n{}\n{}\n{}", title, fileName, outcome, text);
}

}  // namespace MySystem
