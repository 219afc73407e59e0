#include "framework/data/DataUtilities.h"

#include "engine/platform/Files.h"
#include "engine/platform/Host.h"
#include "engine/platform/Preferences.h"

namespace MySystem::DataUtilities {

namespace {

using Detail::Form;

std::filesystem::path FileOf(const DataResult& result, Form form) {
    return PersistentDataPath() /
           fmt::format("{}{}", result.FileName(), form == Form::Raw ? fileRawExtension : fileExtension);
}

std::string BackupKeyOf(const DataResult& result, Form form) {
    return fmt::format("{}{}", result.FileName(), form == Form::Raw ? fileRawBackupExtension : fileBackupExtension);
}

bool CheckFileName(DataResult& result) {
    if (result.FileName().empty()) result.ResultError("string.IsNullOrEmpty(fileName)");
    return !result.IsError();
}

}  // namespace

const std::filesystem::path& PersistentDataPath() {
    return Host::Current().dataFolder;
}

const std::filesystem::path& StreamingAssetsPath() {
    return Host::Current().contentFolder;
}

void Detail::Load(DataResult& result, Form form, const std::function<bool(std::string_view)>& adopt) {
    if (!CheckFileName(result)) return;

    if (const std::filesystem::path file = FileOf(result, form); !Files::Exists(file)) {
        result.ResultError("!File.Exists(fileDirectory)");
    } else {
        try {
            const std::string bytes = Files::Read(file);
            if (adopt(form == Form::Raw ? bytes : Base64::Encode(bytes))) return;
            result.ResultError("data == null");
        } catch (const std::exception& error) {
            result.ResultError(error.what());
        }
    }

    const std::string fileBackup = BackupKeyOf(result, form);
    if (!Preferences::Has(fileBackup)) {
        result.ResultError("!PreferenceStore.HasKey(fileBackup)");
    } else if (!adopt(Preferences::GetString(fileBackup))) {
        result.ResultError("data == null");
    }
}

SaveDataResult Detail::Save(std::string_view fileName, Form form, bool hasData,
                            const std::function<std::string()>& encode) {
    SaveDataResult result(fileName);
    if (!CheckFileName(result)) return result;

    const std::string text = encode();
    if (!hasData) {
        result.ResultError("data == null");
    } else if (text.empty()) {
        result.ResultError(form == Form::Raw ? "string.IsNullOrEmpty(jsonData)" : "bytes == null || bytes.Length == 0");
    } else {
        try {
            Files::Write(FileOf(result, form), form == Form::Raw ? text : Base64::Decode(text));
            result.ResultCompleted();
        } catch (const std::exception& error) {
            result.ResultException(error);
        }
    }
    if (!result.IsCompleted()) return result;

    // The file is safe by now, so a backup that fails does not fail the save.
    Guarded([&] {
        Preferences::SetString(BackupKeyOf(result, form), text);
        Preferences::Flush();
    });
    return result;
}

}  // namespace MySystem::DataUtilities
