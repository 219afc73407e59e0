#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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

/// What a load found in the two copies, and what the caller is to do about it.
struct Choice {
    /// 0 for the file, 1 for the backup; -1 when neither gave a record.
    int chosen = -1;
    /// The other copy, when the chosen one could be checked neither against a digest nor by its seal, and the other
    /// gave a record too.
    int alternate = -1;
    /// What the chosen copy holds, for setting it aside when reading it left something out.
    std::string chosenBytes;
    /// Reading the chosen copy left something out, and it has not been set aside as damaged.
    bool isPartlyRead = false;
    /// False when a copy could not be read, or set aside, and no intact record replaces it, so that it must not be
    /// written over.
    bool mayWrite = true;
    /// That copy, such as "a copy that could not be read".
    std::string kept;
};

/// Reads the record from a copy's JSON text into slot `copy` of the caller, and gives what the read left out; nothing
/// when it gave no record.
using Decoder = std::function<std::optional<size_t>(int copy, std::string_view json)>;

Choice Load(DataResult& result, Form form, const Decoder& decode);
/// `encode` gives the record's JSON text; `decode` is the load's own, for checking what is about to be written.
SaveDataResult Save(std::string_view fileName, Form form, bool hasData, const std::function<std::string()>& encode,
                    const Decoder& decode);

template <class Step>
auto OrEmpty(const Step& step) {
    decltype(step()) result{};
    Guarded([&] { result = step(); });
    return result;
}

/// The record in a JSON text, and how many members and items the read passed over. Throws for a text that does not
/// hold one.
template <class T>
std::pair<std::shared_ptr<T>, size_t> ReadRecord(std::string_view json) {
    std::shared_ptr<T> data;
    Reader reader(std::string(TypeOf<T>().name), Reader::Rules::Record);
    const Json tree = Json::Parse(json);
    reader.Within("", [&] { ReadValue(data, tree, reader); });
    if (reader.Losses() > 0) Log::Warning("{}; {} left out in all", reader.FirstLoss(), reader.Losses());
    return {data, reader.Losses()};
}

template <class T>
Decoder DecoderOf(std::shared_ptr<T> (&records)[2]) {
    return [&records](int copy, std::string_view json) {
        std::optional<size_t> losses;
        Guarded([&] {
            auto [data, lost] = ReadRecord<T>(json);
            if (data) losses = lost;
            records[copy] = std::move(data);
        });
        return losses;
    };
}

template <class T>
LoadDataResult<T> Load(std::string_view fileName, Form form) {
    LoadDataResult<T> result(fileName);
    std::shared_ptr<T> records[2];
    Choice choice = Load(result, form, DecoderOf<T>(records));
    if (choice.chosen >= 0) {
        result.ResultCompleted(records[choice.chosen]);
        if (choice.alternate >= 0) result.alternate = records[choice.alternate];
    }
    result.chosenBytes = std::move(choice.chosenBytes);
    result.mayWrite = choice.mayWrite;
    result.kept = std::move(choice.kept);
    result.isPartlyRead = choice.isPartlyRead;
    return result;
}

template <class T>
SaveDataResult Save(std::string_view fileName, Form form, const T* data, const std::function<std::string()>& encode) {
    std::shared_ptr<T> records[2];
    return Save(fileName, form, data, encode, DecoderOf<T>(records));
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

/// Takes the latest intact copy, of the file and its backup, and sets aside one that is damaged (docs/saves.md).
template <class T>
LoadDataResult<T> LoadData(std::string_view fileName) {
    return Detail::Load<T>(fileName, Detail::Form::Compressed);
}

/// Seals the record with the number of the save and the digest of its text, and refuses one that would not load back.
/// Replaces the backup and then the file, each whole or not at all.
template <class T>
SaveDataResult SaveData(std::string_view fileName, const T* data) {
    return Detail::Save(fileName, Detail::Form::Compressed, data, [&] { return DataToJson(data); });
}

/// Writes what a copy held to the folder "set-aside", when reading it left out some of it.
void SetAsideLoss(std::string_view fileName, std::string_view bytes);

// The same with plain JSON text, under names of their own.

template <class T>
LoadDataResult<T> LoadData_Raw(std::string_view fileName) {
    return Detail::Load<T>(fileName, Detail::Form::Raw);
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
