#include "jvm/jvm.hpp"

#include "platform/sdk/api_game2android.hpp"

/// The machine handles its own segmentation faults, and never frees what it holds.
extern "C" const char* __asan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "handle_segv=0:allow_user_segv_handler=1:detect_leaks=0";
}

namespace tumblor::test {
namespace {

JavaVM& startMachine()
{
    std::string settings[] = {
        std::string("-Djava.class.path=") + JAVA_CLASSES,
        "-Xcheck:jni", // warns of any misuse of the interface, which fails the test
        "-Xmx32m",     // so small that references which are never released soon fill it
        "-Xint",
        "-XX:+UseSerialGC",
        "-XX:-UsePerfData",
    };
    std::vector<JavaVMOption> options;
    for (std::string& setting : settings)
        options.push_back({setting.data(), nullptr});
    JavaVMInitArgs arguments = {JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(),
                                JNI_FALSE};
    JavaVM* machine = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&machine, &env, &arguments) != JNI_OK)
        throw std::runtime_error("cannot start a Java virtual machine");
    return *machine;
}

JavaVM& machine()
{
    static JavaVM& one = startMachine();
    return one;
}

} // namespace

Jvm::Jvm() : runtime_(machine())
{
    runtime_.acceptMessagesFrom(kSdkPluginClass);
}

} // namespace tumblor::test
