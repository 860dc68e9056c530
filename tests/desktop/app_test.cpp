#include "desktop/app.hpp"

#include "support/temp_folder.hpp"

#include <gmock/gmock.h>

#include <fstream>

namespace tumblor::test {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// A config file that cannot work stops the start with one line that names the file and quotes none of it.
TEST(AppStart, ABadConfigFileIsOneClearLine)
{
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const struct {
        std::string text, complaint;
    } cases[] = {
        {R"({"version": {"appSecret": "hush")", "is not valid JSON"},
        {R"({"sdk": )" + deep + "}", "nests too deeply"},
        {R"({"sdk": {"deeper": )" + deep + "}}", "nests too deeply"},
        {R"({"sdk": {"rewardSwitch": "hush"}})", "should be a JSON boolean"},
    };

    const TempFolder folder;
    const std::filesystem::path file = folder.path() / "config.json";
    for (const auto& [text, complaint] : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        std::ofstream(file) << text;
        try {
            const App app({.data = folder.path() / "data", .config = file});
            ADD_FAILURE() << "the config was taken";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), AllOf(HasSubstr(file.string()), HasSubstr(complaint),
                                            Not(HasSubstr("hush")), Not(HasSubstr("\n"))));
        }
    }
}

} // namespace
} // namespace tumblor::test
