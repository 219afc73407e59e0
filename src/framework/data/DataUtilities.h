#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/core/Prelude.h"
#include "framework/data/Base64.h"
#include "framework/data/DataResult.h"
#include "framework/data/DeflateCompression.h"

/// The save pipeline (docs/saves.md). Nothing here throws: a failure is logged, and shows in the result or as an empty
/// text or record.
namespace MySystem::DataUtilities {

constexpr std::string_view fileExtension = ".data", fileBackupExtension = ".backup";
constexpr std::string_view fileRawExtension = ".raw.data", fileRawBackupExtension = ".raw.backup";

const std::filesystem::path& PersistentDataPath();
const std::filesystem::path& StreamingAssetsPath();

namespace Detail {

enum class Form { Compressed, Raw };

/// `adopt` is given what the backup would hold, and says whether it could make a record of it.
void Load(DataResult& result, Form form, const std::function<bool(std::string_view)>& adopt);
/// `encode` gives what the backup is to hold.
SaveDataResult Save(std::string_view fileName, Form form, bool hasData, const std::function<std::string()>& encode);

template <class Step>
auto OrEmpty(const Step& step) {
    decltype(step()) result{};
    Guarded([&] { result = step(); });
    return result;
}

template <class T>
LoadDataResult<T> Load(std::string_view fileName, Form form, std::shared_ptr<T> (*decode)(std::string_view)) {
    LoadDataResult<T> result(fileName);
    Load(result, form, [&](std::string_view text) {
        const std::shared_ptr<T> data = decode(text);
        if (data) result.ResultCompleted(data);
        return data != nullptr;
    });
    return result;
}

}  // namespace Detail

template <class T>
std::string DataToJson(const T* data) {
    return Detail::OrEmpty([&] { return data ? ToJson(*data).ToIndentedText() : ""; });
}

template <class T>
std::shared_ptr<T> JsonToData(std::string_view jsonData) {
    return Detail::OrEmpty([&] {
        std::shared_ptr<T> data;
        if (!jsonData.empty()) FromJson(data, Json::Parse(jsonData), TypeOf<T>().name, Reader::Rules::Record);
        return data;
    });
}

template <class T>
std::string CompressData2String(const T* data) {
    return Detail::OrEmpty([&] { return DeflateCompression::Compress(DataToJson(data)); });
}

template <class T>
std::string CompressData2Bytes(const T* data) {
    return Base64::Decode(CompressData2String(data));
}

template <class T>
std::shared_ptr<T> DecompressString2Data(std::string_view rawData) {
    return Detail::OrEmpty([&] { return JsonToData<T>(DeflateCompression::Decompress(rawData)); });
}

template <class T>
std::shared_ptr<T> DecompressBytes2Data(std::string_view bytes) {
    return DecompressString2Data<T>(Base64::Encode(bytes));
}

/// Falls back to the backup when the file is missing or unreadable.
template <class T>
LoadDataResult<T> LoadData(std::string_view fileName) {
    return Detail::Load(fileName, Detail::Form::Compressed, DecompressString2Data<T>);
}

/// Replaces the file whole or not at all, and only then the backup.
template <class T>
SaveDataResult SaveData(std::string_view fileName, const T* data) {
    return Detail::Save(fileName, Detail::Form::Compressed, data, [&] { return CompressData2String(data); });
}

// The same with plain JSON text, under names of their own.

template <class T>
LoadDataResult<T> LoadData_Raw(std::string_view fileName) {
    return Detail::Load(fileName, Detail::Form::Raw, JsonToData<T>);
}

template <class T>
SaveDataResult SaveData_Raw(std::string_view fileName, const T* data) {
    return Detail::Save(fileName, Detail::Form::Raw, data, [&] { return DataToJson(data); });
}

// The same, put off to the next frame.

template <class T>
Task<LoadDataResult<T>> TLoadData(std::string fileName) {
    co_await NextFrame();
    co_return LoadData<T>(fileName);
}

template <class T>
Task<SaveDataResult> TSaveData(std::string fileName, std::shared_ptr<T> data) {
    co_await NextFrame();
    co_return SaveData(fileName, data.get());
}

/// Loads a record that ships with the content. One that cannot be decoded completes with no record.
template <class T>
Task<LoadDataResult<T>> TLoadData_StreamingAssets(std::string fileName) {
    LoadDataResult<T> result(fileName);
    co_await NextFrame();
    try {
        result.ResultCompleted(DecompressBytes2Data<T>(Assets::Bytes(fileName + std::string(fileExtension))));
    } catch (const EngineError& error) {
        result.ResultError(error.what());
    }
    co_return result;
}

}  // namespace MySystem::DataUtilities

namespace MySystem::DataClone {

/// A deep copy of the described members.
template <class T>
T Clone(const T& original) {
    T copy{};
    FromJson(copy, ToJson(original), "a copy", Reader::Rules::Record);
    return copy;
}

}  // namespace MySystem::DataClone
