#include "engine/data/Deflate.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "framework/data/ADataManager.h"
#include "support/TestApp.h"

namespace MySystem {
namespace {

using testing::HasSubstr;

struct Score : IData {
    static void Describe(Type<Score>& type) { type.Base<IData>().Field("Points", &Score::points); }
    int points = 0;
};

struct ScoreManager : ADataManager<ScoreManager, Score> {
    std::string FileName() const override { return "Score"; }
};

struct Save : testing::Test {
    ScoreManager& Launch() {
        app.Relaunch();
        auto& manager = SceneObject::Create("Scores").AddComponent<ScoreManager>();
        manager.Initialize();
        return manager;
    }

    void Store(int points) {
        ScoreManager& manager = Launch();
        manager.Data()->points = points;
        ASSERT_TRUE(manager.SaveData());
    }

    TestApp app;
    const std::filesystem::path file = app.DataFolder() / "Score.data";
};

TEST_F(Save, WritesDeflatedIndentedJsonAndTheSameBytesAsItsBackup) {
    app.options.host.version = "1.0.0";
    Store(7);
    EXPECT_EQ(Deflate::Decompress(Files::Read(file), 1000),
              "{\n  \"IsInitialized\": true,\n  \"Version\": \"1.0.0\",\n  \"Points\": 7\n}");
    // On disk already, so that a crash cannot lose it.
    const Json preferences = Json::Parse(Files::Read(app.DataFolder() / "preferences.json"));
    EXPECT_EQ(Base64::Decode(preferences.At("Score.backup").AsString()), Files::Read(file));
    EXPECT_THAT(app.TakeErrors(), HasSubstr("Score\nResultError:\n!PreferenceStore.HasKey(fileBackup)"));
}

TEST_F(Save, AFailureAtAnyStepLeavesTheOldRecordOrTheNewOne) {
    bool hasFailed = true;
    for (int failingStep = 0; hasFailed; ++failingStep) {
        Store(1);
        ScoreManager& manager = Launch();
        manager.Data()->points = 2;
        // Every later step fails too, as if the process had died there.
        int step = 0;
        Files::InjectFaults([&](Files::WriteStep, const auto&) { return hasFailed = step++ >= failingStep; });
        const bool isSaved = manager.SaveData();
        const int loaded = Launch().Data()->points;
        EXPECT_TRUE(loaded == 2 || (loaded == 1 && !isSaved)) << "step " << failingStep << " left " << loaded;
    }
    EXPECT_THAT(app.TakeErrors(), testing::AllOf(HasSubstr("Score.data (Rename)"), HasSubstr("json (SyncFolder)")));
}

TEST_F(Save, AFailedSaveDoesNotBlockTheNext) {
    ScoreManager& manager = Launch();
    Files::InjectFaults([](Files::WriteStep, const std::filesystem::path&) { return true; });
    EXPECT_FALSE(manager.SaveData());
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_FALSE(Preferences::Has("Score.backup"));
    Files::InjectFaults(nullptr);
    EXPECT_TRUE(manager.SaveData());
    EXPECT_THAT(app.TakeErrors(), HasSubstr("ResultException:"));
}

TEST_F(Save, ADamagedFileGivesWayToTheBackup) {
    Store(7);
    const std::string sound = Files::Read(file);
    const std::string damaged[] = {
        "",
        sound.substr(0, sound.size() - 1),
        "\xff not DEFLATE",
        Deflate::Compress("not JSON"),
        Deflate::Compress("null"),
        Deflate::Compress(R"({"IsInitialized": true, "Points": [1]})"),
        Deflate::Compress(std::string(100'000, '[')),
        Deflate::Compress(R"({"IsInitialized": true})" + std::string(16 << 20, ' ')),
    };
    for (const std::string& bytes : damaged) {
        Files::Write(file, bytes);
        EXPECT_EQ(Launch().Data()->points, 7);
        EXPECT_THAT(app.TakeErrors(), HasSubstr("ResultError:\ndata == null"));
    }
    Preferences::SetString("Score.backup", "?");
    EXPECT_EQ(Launch().Data()->points, 0);
    EXPECT_THAT(app.TakeErrors(), HasSubstr("Base64"));
}

TEST_F(Save, OnlyANewerApplicationStampsTheRecord) {
    app.options.host.version = "1.0.9";
    Store(7);
    for (const auto& [application, stamp] : {std::pair{"1.0.10", "1.0.10"}, {"1.0.8", "1.0.9"}, {"beta", "1.0.9"}}) {
        app.options.host.version = application;
        EXPECT_EQ(Launch().Data()->Version(), stamp);
    }
}

TEST_F(Save, TheAwaitableAndPlainFormsRoundTrip) {
    ScoreManager& manager = Launch();
    manager.Data()->points = 3;
    Task<bool> saving = manager.TSaveData();
    EXPECT_FALSE(manager.LoadData());
    app.Frames();
    EXPECT_TRUE(saving.Result());
    manager.ClearData();
    Task<bool> loading = manager.TLoadData();
    app.Frames();
    EXPECT_TRUE(loading.Result());

    EXPECT_TRUE(DataUtilities::SaveData_Raw("Plain", manager.Data().Get()).IsCompleted());
    EXPECT_THAT(Files::Read(app.DataFolder() / "Plain.raw.data"), HasSubstr("\"Points\": 3"));
    EXPECT_EQ(DataUtilities::LoadData_Raw<Score>("Plain").Data()->points, 3);
    EXPECT_EQ(DataUtilities::SaveData<Score>("Plain", nullptr).Error(), "data == null");
}

}  // namespace
}  // namespace MySystem
