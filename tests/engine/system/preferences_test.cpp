#include "engine/system/preferences.hpp"

#include "engine/system/settings.hpp"
#include "support/captured_log.hpp"
#include "support/temp_folder.hpp"

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace engine {
namespace {

/// Runs the saves as if the disk were full: no file may grow.
template <class Saves>
void whileTheDiskIsFull(const Saves& saves)
{
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{1, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    saves();
    setrlimit(RLIMIT_FSIZE, &usual);
}

/// Meets the file permissions as any user does, even as root, for as long as it lives.
class WithoutOverridingPermissions {
public:
    WithoutOverridingPermissions() { overrides(false); }
    ~WithoutOverridingPermissions() { overrides(true); }

    WithoutOverridingPermissions(const WithoutOverridingPermissions&) = delete;
    WithoutOverridingPermissions& operator=(const WithoutOverridingPermissions&) = delete;

private:
    static void overrides(bool may)
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct words[_LINUX_CAPABILITY_U32S_3]{};
        ASSERT_EQ(syscall(SYS_capget, &header, words), 0);
        auto& word = words[CAP_TO_INDEX(CAP_DAC_OVERRIDE)];
        const auto bit = CAP_TO_MASK(CAP_DAC_OVERRIDE);
        word.effective = may ? word.effective | (word.permitted & bit) : word.effective & ~bit;
        ASSERT_EQ(syscall(SYS_capset, &header, words), 0);
    }
};

struct Preferences : testing::Test {
    tumblor::test::TempFolder folder;
    std::filesystem::path file = folder.path() / "preferences.db";
    tumblor::test::CapturedLog log;
};

TEST_F(Preferences, ComeBackFromTheFileWithTheirTypes)
{
    const std::string awkward("'); DROP TABLE preferences; --\0é", 33);
    preferences::open(file);
    preferences::setString(awkward, awkward);
    preferences::setString("digits", "007");
    preferences::setInt("score", 1);
    preferences::setInt("score", -42);
    preferences::setNumber("whole", 2);
    preferences::setInt("gone", 1);
    preferences::remove("gone");

    preferences::open(file);
    EXPECT_EQ(preferences::getString(awkward), awkward);
    EXPECT_EQ(preferences::getString("digits"), "007");
    EXPECT_EQ(preferences::getInt("digits", 5), 5);
    EXPECT_EQ(preferences::getInt("score"), -42);
    EXPECT_EQ(preferences::getNumber("whole"), 2);
    EXPECT_FALSE(preferences::has("gone"));

    preferences::clear();
    preferences::open(file);
    EXPECT_FALSE(preferences::has("score"));
}

TEST_F(Preferences, AFileThatIsNoDatabaseIsSetAsideAndNeverOverwritten)
{
    for (const std::string name : {"damaged", "damaged2"}) {
        preferences::open(":memory:");
        std::ofstream(file) << name << std::string(200, '.');
        preferences::open(file);
        preferences::setInt("score", 3);
    }
    for (const std::string name : {"damaged", "damaged2"}) {
        std::string kept;
        std::ifstream(file.string() + '.' + name) >> kept;
        EXPECT_EQ(kept, name + std::string(200, '.'));
    }
    preferences::open(file);
    EXPECT_EQ(preferences::getInt("score"), 3);
}

TEST_F(Preferences, AFolderThatIsNotThereIsAnError)
{
    EXPECT_THROW(preferences::open(folder.path() / "absent" / "preferences.db"), std::runtime_error);
}

TEST_F(Preferences, AFullDiskIsLoggedAndTheNextSaveWorks)
{
    preferences::open(file);
    whileTheDiskIsFull([] { preferences::setInt("score", 2); });
    EXPECT_THAT(log.errors(), testing::SizeIs(1));
    EXPECT_EQ(preferences::getInt("score"), 2);

    preferences::setInt("score", 3);
    preferences::open(file);
    EXPECT_EQ(preferences::getInt("score"), 3);
}

TEST_F(Preferences, WhatAFullDiskKeptFromTheFileIsWrittenWithTheNextSave)
{
    preferences::open(file);
    preferences::setInt("gone", 1);
    whileTheDiskIsFull([] {
        preferences::setInt("best", 9);
        preferences::remove("gone");
    });
    EXPECT_THAT(log.errors(), testing::SizeIs(2));

    preferences::setInt("score", 3);
    preferences::open(file);
    EXPECT_EQ(preferences::getInt("best"), 9);
    EXPECT_FALSE(preferences::has("gone"));
    EXPECT_EQ(preferences::getInt("score"), 3);
}

TEST_F(Preferences, AFileThatCanOnlyBeReadIsRefused)
{
    preferences::open(file);
    preferences::setInt("score", 3);
    preferences::open(":memory:");
    using std::filesystem::perms;
    std::filesystem::permissions(file, perms::owner_read | perms::group_read | perms::others_read);

    const WithoutOverridingPermissions asAnyUser;
    try {
        preferences::open(file);
        ADD_FAILURE() << "a store that no save can reach was opened";
    } catch (const std::runtime_error& refusal) {
        EXPECT_THAT(refusal.what(),
                    testing::AllOf(testing::HasSubstr(file.string()), testing::HasSubstr("read-only")));
    }
}

TEST_F(Preferences, SettingsStartOnAndAreKeptUnderTheirNames)
{
    EXPECT_EQ(settings::volume(), 1);
    EXPECT_TRUE(settings::vibration());
    settings::volume(0);
    settings::vibration(false);
    EXPECT_EQ(preferences::getNumber("settings_Volume", -1), 0);
    EXPECT_EQ(preferences::getString("settings_Vibration"), "False");
    EXPECT_EQ(settings::volume(), 0);
    EXPECT_FALSE(settings::vibration());
}

} // namespace
} // namespace engine
