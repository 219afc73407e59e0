#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Files.h"

namespace MySystem {

/// The outcome of a load or a save. Each outcome replaces the one before, and is written to the log.
class DataResult {
public:
    const std::string& FileName() const { return fileName; }
    /// No outcome yet.
    bool IsLoading() const { return !IsDone(); }
    bool IsDone() const { return isCompleted || isError; }
    bool IsCompleted() const { return isCompleted; }
    bool IsError() const { return isError; }
    const std::string& Error() const { return error; }

    void ResultCompleted();
    void ResultError(std::string_view text);
    void ResultException(const std::exception& exception);

protected:
    DataResult(std::string_view title, std::string_view fileName);

private:
    void Fail(std::string_view outcome, std::string_view text);

    std::string_view title;
    std::string fileName;
    bool isCompleted = false, isError = false;
    std::string error;
};

class SaveDataResult : public DataResult {
public:
    explicit SaveDataResult(std::string_view fileName) : DataResult("SaveDataResult:", fileName) {}

    /// Why the preference store or the file could not be written; nothing when the failure was another.
    std::optional<Engine::Files::WriteFault> writeFault;
};

template <class T>
class LoadDataResult : public DataResult {
public:
    explicit LoadDataResult(std::string_view fileName) : DataResult("LoadDataResult:", fileName) {}

    const std::shared_ptr<T>& Data() const { return data; }

    /// The record of the other copy, when the one taken could not be checked and the other differs.
    std::shared_ptr<T> alternate;
    /// The bytes of the copy taken, to be set aside if reading it left something out.
    std::string chosenBytes;
    bool isPartlyRead = false;
    /// False when a copy that could not be read, or could not be set aside, must not be written over, since no intact
    /// record replaces it.
    bool mayWrite = true;
    /// That copy, such as "a copy that could not be read".
    std::string kept;

    void ResultCompleted(std::shared_ptr<T> record) {
        data = std::move(record);
        DataResult::ResultCompleted();
    }

private:
    std::shared_ptr<T> data;
};

}  // namespace MySystem
