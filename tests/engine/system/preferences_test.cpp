/*
 * Exercises a store of named values kept in one file, chiefly by saving, opening the same path
 * again and reading the values back. The store is reached through free functions, so the path
 * opened last is the one in use, and several tests open an in-memory store to let go of a file
 * before altering it from outside. The fixture supplies a folder for the files and a record of
 * logged errors. Other tests make saving fail, through a size limit, missing write permission or a
 * damaged database, and check both the values and the files left behind.
 */
#include "engine/system/preferences.hpp"

#include "engine/system/database.hpp"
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
#include <functional>
#include <map>
#include <vector>

namespace engine {
namespace {

/// Runs the saves as if the disk were full: no file may grow.
template <class Saves>
void whileTheDiskIsFull(const Saves& saves)
{
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops, to one byte. The hard limit keeps its value, because a process
    // without privileges may raise its soft limit again only as far as the hard one.
    const rlimit full{1, usual.rlim_max};
    // Going past the limit raises SIGXFSZ, which ends the process by default. Ignored, it leaves
    // the write to fail with EFBIG, an error that the store can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    saves();
    setrlimit(RLIMIT_FSIZE, &usual);
}

/// Meets the file permissions as any user does, even as root, for as long as it lives.
class WithoutOverridingPermissions {
public:
    // Only the effective capability is dropped. It stays in the permitted set, from which the
    // destructor can take it back.
    WithoutOverridingPermissions() { overrides(false); }
    ~WithoutOverridingPermissions() { overrides(true); }

    // A copy would switch the override back on at its own end, while the original still counts on
    // its absence.
    WithoutOverridingPermissions(const WithoutOverridingPermissions&) = delete;
    WithoutOverridingPermissions& operator=(const WithoutOverridingPermissions&) = delete;

private:
    // ASSERT_EQ returns from the function around it, which does not compile in a constructor or
    // destructor, so the work sits in a function that returns void.
    static void overrides(bool may)
    {
        // Process 0 stands for the calling thread.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        // Version 3 spreads the capabilities over two 32-bit words, so the word and the bit within
        // it are looked up separately.
        __user_cap_data_struct words[_LINUX_CAPABILITY_U32S_3]{};
        ASSERT_EQ(syscall(SYS_capget, &header, words), 0);
        auto& word = words[CAP_TO_INDEX(CAP_DAC_OVERRIDE)];
        const auto bit = CAP_TO_MASK(CAP_DAC_OVERRIDE);
        // The kernel refuses an effective capability that is not permitted. Masking with the
        // permitted set makes the restoring call change nothing for a user who never had the
        // override, instead of failing.
        word.effective = may ? word.effective | (word.permitted & bit) : word.effective & ~bit;
        ASSERT_EQ(syscall(SYS_capset, &header, words), 0);
    }
};

struct Preferences : testing::Test {
    tumblor::test::TempFolder folder;
    // Must stay below the folder: members are initialised in order of declaration, and this one
    // reads the folder's path.
    std::filesystem::path file = folder.path() / "preferences.db";
    tumblor::test::CapturedLog log;
};

TEST_F(Preferences, ComeBackFromTheFileWithTheirTypes)
{
    // The length is given because the text holds a zero byte: 30 characters, the zero and the two
    // bytes of é make 33. Without it the string would end after the dashes. The quote and the SQL
    // would show up any key or value pasted into a statement.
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
    // Text stays text even when it looks like a number: asked for as an integer, "007" yields the
    // fallback 5 and not 7.
    EXPECT_EQ(preferences::getInt("digits", 5), 5);
    EXPECT_EQ(preferences::getInt("score"), -42);
    EXPECT_EQ(preferences::getNumber("whole"), 2);
    EXPECT_FALSE(preferences::has("gone"));

    // Opening again after the clear shows that the file was emptied too, not just the values in
    // memory.
    preferences::clear();
    preferences::open(file);
    EXPECT_FALSE(preferences::has("score"));
}

TEST_F(Preferences, AFileThatIsNoDatabaseIsSetAsideAndNeverOverwritten)
{
    for (const std::string name : {"damaged", "damaged2"}) {
        // Lets go of the file first. In the second round it is the good database of the first
        // round that gets overwritten.
        preferences::open(":memory:");
        // The temporary stream closes at the end of the statement, so all the bytes are in the
        // file before it is opened as a store.
        std::ofstream(file) << name << std::string(200, '.');
        preferences::open(file);
        preferences::setInt("score", 3);
    }
    // The second damaged file finds the first name taken and gets a 2 appended. Its text has no
    // spaces, so a single extraction reads the whole file.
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
    // The failed save still counts for the running session: the value is kept in memory and only
    // the file lacks it.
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
    // One error for each failed change, the removal included.
    EXPECT_THAT(log.errors(), testing::SizeIs(2));

    // Saving an unrelated key has to carry along both earlier changes, the value of "best" and the
    // removal of "gone".
    preferences::setInt("score", 3);
    preferences::open(file);
    EXPECT_EQ(preferences::getInt("best"), 9);
    EXPECT_FALSE(preferences::has("gone"));
    EXPECT_EQ(preferences::getInt("score"), 3);
}

/// The names in a folder, each with its permissions.
std::map<std::string, std::filesystem::perms> listing(const std::filesystem::path& folder)
{
    // Comparing two of these maps reveals a file that was added or removed as well as a changed
    // permission.
    std::map<std::string, std::filesystem::perms> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names[entry.path().filename()] = entry.status().permissions();
    return names;
}

// Reads the bytes unchanged. A file that cannot be opened gives an empty string.
std::string contents(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

TEST_F(Preferences, AFileThatCanOnlyBeReadIsRefusedAndLeftAsItWas)
{
    preferences::open(file);
    preferences::setInt("score", 3);
    preferences::open(":memory:");
    using std::filesystem::perms;
    std::filesystem::permissions(file, perms::owner_read | perms::group_read | perms::others_read);

    // Root would otherwise write in spite of the permissions and the refusal would not occur. It
    // lasts to the end of the test, so the later saves also depend on the permission given back.
    const WithoutOverridingPermissions asAnyUser;
    const auto before = listing(folder.path());
    try {
        preferences::open(file);
        ADD_FAILURE() << "a store that no save can reach was opened";
    } catch (const std::runtime_error& refusal) {
        EXPECT_THAT(refusal.what(),
                    testing::AllOf(testing::HasSubstr(file.string()), testing::HasSubstr("read-only")));
    }
    EXPECT_EQ(listing(folder.path()), before);

    // The player lets the game write again, and plays.
    std::filesystem::permissions(file, perms::owner_write, std::filesystem::perm_options::add);
    preferences::open(file);
    preferences::setInt("score", 4);
    preferences::open(file);
    EXPECT_EQ(preferences::getInt("score"), 4);
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

/// A file that reads well and yet takes no save is set aside before anything is written, and a new one holds
/// all that was in it, so that the next sessions save as they should.
TEST_F(Preferences, AFileThatTakesNoSaveIsSetAsideAndItsValuesGoOn)
{
    // The statements are copied into the returned function, which outlives this call. Its database
    // closes on return, before the store opens the file.
    const auto sql = [](std::vector<std::string> statements) {
        return [statements](const std::filesystem::path& damaged) {
            Database database(damaged);
            for (const std::string& statement : statements)
                database.run(statement);
        };
    };
    const struct {
        const char* damage;
        std::function<void(const std::filesystem::path&)> make;
    } cases[] = {
        {"an index page overwritten",
         [](const std::filesystem::path& damaged) {
             // The inner scope closes the database before its bytes are changed underneath it.
             std::int64_t page = 0, size = 0;
             {
                 Database database(damaged);
                 page = std::get<std::int64_t>(
                     database.run("SELECT rootpage FROM sqlite_master WHERE type = 'index'").at(0).at(0));
                 size = std::get<std::int64_t>(database.run("PRAGMA page_size").at(0).at(0));
             }
             std::fstream stream(damaged, std::ios::in | std::ios::out | std::ios::binary);
             // SQLite counts pages from 1, so page 3 of 4096 bytes would begin at byte 8192.
             // Opening for both reading and writing keeps the rest of the file, where writing
             // alone would truncate it.
             stream.seekp((page - 1) * size);
             stream << std::string(size, 'U');
         }},
        {"a table without its key",
         sql({"CREATE TABLE keyless (key TEXT, value)", "INSERT INTO keyless SELECT * FROM preferences",
              "DROP TABLE preferences", "ALTER TABLE keyless RENAME TO preferences"})},
        {"an extra column that must be filled",
         sql({"ALTER TABLE preferences ADD COLUMN since NOT NULL DEFAULT 0"})},
    };

    for (const auto& [damage, make] : cases) {
        SCOPED_TRACE(damage);
        const tumblor::test::TempFolder here;
        const std::filesystem::path store = here.path() / "preferences.db";
        preferences::open(store);
        for (int key = 0; key < 40; ++key)
            preferences::setString("key" + std::to_string(key), std::string(60, 'a' + key % 26));
        preferences::setInt("score", 3);
        preferences::setNumber("volume", 0.5);
        preferences::open(":memory:");
        make(store);
        // Taken after the damage and before the store sees the file, as the measure for the copy
        // set aside.
        const std::string damaged = contents(store);

        preferences::open(store);
        EXPECT_EQ(preferences::getInt("score"), 3);
        preferences::setInt("score", 4);
        preferences::remove("key0");
        // Each pass is a further session: the first finds 4 and saves 5, the second finds 5 and
        // saves 6.
        for (const int score : {5, 6}) {
            preferences::open(store);
            EXPECT_EQ(preferences::getInt("score"), score - 1);
            // 39 % 26 is 13, so this key was filled with the letter n.
            EXPECT_EQ(preferences::getString("key39"), std::string(60, 'a' + 13));
            EXPECT_EQ(preferences::getNumber("volume"), 0.5);
            EXPECT_FALSE(preferences::has("key0"));
            preferences::setInt("score", score);
        }
        EXPECT_THAT(log.errors(), testing::IsEmpty());
        // Compared inside EXPECT_TRUE to keep two whole database files out of a failure message.
        EXPECT_TRUE(contents(store.string() + ".damaged") == damaged)
            << "the file kept aside is not as it was";
        // A second copy would mean that the replacement was itself found unfit on a later opening.
        EXPECT_FALSE(std::filesystem::exists(store.string() + ".damaged2"));
    }
}

TEST_F(Preferences, SettingsStartOnAndAreKeptUnderTheirNames)
{
    EXPECT_EQ(settings::volume(), 1);
    EXPECT_TRUE(settings::vibration());
    settings::volume(0);
    settings::vibration(false);
    // The fallback of -1 tells a stored 0 from a missing value.
    EXPECT_EQ(preferences::getNumber("settings_Volume", -1), 0);
    EXPECT_EQ(preferences::getString("settings_Vibration"), "False");
    EXPECT_EQ(settings::volume(), 0);
    EXPECT_FALSE(settings::vibration());
}

} // namespace
} // namespace engine
