/*
 * Implements the Java runtime over the Java Native Interface. A `JniRuntime` captures a class
 * loader when it is made and finds classes through it; its handles hold global references, which
 * outlast the call that made them and work from other threads. Calls into Java happen inside a
 * `Visit`, which frees local references at its end and turns Java exceptions into `Error`.
 * `JniHandle::invoke` picks the interface function by the result type in the signature. Messages
 * from Java arrive at `sendMessage`, which passes them to the scene.
 */
#include "engine/system/jni_runtime.hpp"

#include "engine/scene/scene.hpp"
#include "engine/system/log.hpp"

namespace engine::java {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;
// A text argument takes five of these: its bytes, the String class twice, the charset name and the
// string itself. They pile up until the visit ends, so six texts take thirty.
constexpr jint kLocalReferences = 32;

/// Detaches the thread when it ends; the machine would otherwise wait for it for ever.
struct Attachment {
    // Stays null on a thread that was attached already, so that a thread of Java's own is not
    // detached here.
    JavaVM* machine = nullptr;

    ~Attachment()
    {
        if (machine)
            machine->DetachCurrentThread();
    }
};

/// The first parameter of AttachCurrentThread is a `void**` in some headers and a `JNIEnv**` in others.
template <class Slot>
jint attach(JavaVM& machine, jint (JavaVM::*attachThread)(Slot**, void*), JNIEnv*& env)
{
    // `Slot` is deduced from the header's declaration, so the cast fits either one.
    return (machine.*attachThread)(reinterpret_cast<Slot**>(&env), nullptr);
}

/// Null when the thread cannot be attached.
JNIEnv* environmentOf(JavaVM& machine)
{
    thread_local Attachment attachment;
    JNIEnv* env = nullptr;
    if (machine.GetEnv(reinterpret_cast<void**>(&env), kJniVersion) == JNI_OK)
        return env;
    if (attach(machine, &JavaVM::AttachCurrentThread, env) != JNI_OK)
        return nullptr;
    attachment.machine = &machine;
    return env;
}

void release(JavaVM& machine, jobject globalReference)
{
    // Destructors come here, so a thread that cannot be attached is passed over instead of
    // throwing as a `Visit` would.
    if (JNIEnv* env = environmentOf(machine))
        env->DeleteGlobalRef(globalReference);
}

/// One visit to Java on this thread. The local references made during it go when it ends.
class Visit {
public:
    explicit Visit(JNIEnv* env) : env_(env)
    {
        if (!env_)
            throw Error("this thread cannot be attached to the Java virtual machine");
        if (env_->PushLocalFrame(kLocalReferences) != JNI_OK) {
            // The failed push leaves an OutOfMemoryError pending, which would upset the next call.
            // Since this constructor throws, the destructor does not run and pops no frame that
            // was never pushed.
            env_->ExceptionClear();
            throw Error("the Java virtual machine is out of memory");
        }
    }

    explicit Visit(JavaVM& machine) : Visit(environmentOf(machine)) {}
    // Null means that no reference is carried out of the frame; what must outlive the visit has to
    // become a global reference first.
    ~Visit() { env_->PopLocalFrame(nullptr); }
    Visit(const Visit&) = delete;
    Visit& operator=(const Visit&) = delete;

    JNIEnv* operator->() const { return env_; }

    /// Turns a pending Java exception into a C++ one.
    void check() const
    {
        jthrowable thrown = env_->ExceptionOccurred();
        if (!thrown)
            return;
        // Cleared first, because calling a method such as `toString` is not allowed while an
        // exception is pending.
        env_->ExceptionClear();
        jobject description = env_->CallObjectMethod(
            thrown, env_->GetMethodID(env_->GetObjectClass(thrown), "toString", "()Ljava/lang/String;"));
        if (env_->ExceptionCheck()) {
            env_->ExceptionClear();
            description = nullptr;
        }
        throw Error(fromJava(description).value_or("a Java exception"));
    }

    // Wraps an interface call: the argument is evaluated first, so the check sees an exception
    // that the call left, and the result is handed on only without one.
    template <class Result>
    Result checked(Result result) const
    {
        check();
        return result;
    }

    jmethodID method(const char* className, const char* name, const char* signature) const
    {
        return checked(env_->GetMethodID(checked(env_->FindClass(className)), name, signature));
    }

    // Texts cross as bytes that Java converts: the interface's own "UTF" is a dialect that spoils zero
    // characters and everything beyond the basic plane.

    jobject toJava(const Text& text) const
    {
        if (!text)
            return nullptr;
        const auto size = static_cast<jsize>(text->size());
        jbyteArray bytes = checked(env_->NewByteArray(size));
        env_->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text->data()));
        jmethodID constructor = method("java/lang/String", "<init>", "([BLjava/lang/String;)V");
        return checked(env_->NewObject(env_->FindClass("java/lang/String"), constructor, bytes, utf8()));
    }

    // `getBytes` is looked up in String, so the object has to be one, or null. Null becomes an
    // empty optional, distinct from empty text.
    Text fromJava(jobject string) const
    {
        if (!string)
            return std::nullopt;
        jmethodID getBytes = method("java/lang/String", "getBytes", "(Ljava/lang/String;)[B");
        auto* bytes = static_cast<jbyteArray>(checked(env_->CallObjectMethod(string, getBytes, utf8())));
        const jsize size = env_->GetArrayLength(bytes);
        std::string text(static_cast<std::size_t>(size), '\0');
        env_->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(text.data()));
        return text;
    }

    // Texts turn into local references, so the values hold only while this visit lasts.
    std::vector<jvalue> toJava(std::span<const Datum> arguments) const
    {
        std::vector<jvalue> values;
        for (const Datum& argument : arguments)
            values.push_back(std::visit([this](const auto& value) { return wrap(value); }, argument));
        return values;
    }

    // `FindClass` on a thread attached from C++ sees the system's classes and not the app's, hence
    // the loader. `loadClass` takes dotted names, unlike the slashed ones of `FindClass`.
    jclass load(jobject classLoader, std::string_view name) const
    {
        jmethodID loadClass =
            method("java/lang/ClassLoader", "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
        return static_cast<jclass>(
            checked(env_->CallObjectMethod(classLoader, loadClass, toJava(Text(name)))));
    }

private:
    jstring utf8() const { return checked(env_->NewStringUTF("UTF-8")); }

    static jvalue wrap(std::monostate) { return {.l = nullptr}; }
    static jvalue wrap(bool value) { return {.z = value}; }
    static jvalue wrap(std::int32_t value) { return {.i = value}; }
    static jvalue wrap(float value) { return {.f = value}; }
    static jvalue wrap(double value) { return {.d = value}; }
    jvalue wrap(const Text& value) const { return {.l = toJava(value)}; }

    JNIEnv* env_;
};

/// The interface has one function per kind of receiver and result.
template <class Receiver>
struct Calls {
    // These are the variants that take an array, since the number of arguments is known only at
    // run time.
    template <class Result>
    using Call = Result (JNIEnv::*)(Receiver, jmethodID, const jvalue*);

    Call<void> nothing;
    Call<jboolean> boolean;
    Call<jint> integer;
    Call<jfloat> single;
    Call<jdouble> real;
    Call<jobject> object;
};

constexpr Calls<jclass> kStaticCalls = {&JNIEnv::CallStaticVoidMethodA,   &JNIEnv::CallStaticBooleanMethodA,
                                        &JNIEnv::CallStaticIntMethodA,    &JNIEnv::CallStaticFloatMethodA,
                                        &JNIEnv::CallStaticDoubleMethodA, &JNIEnv::CallStaticObjectMethodA};
constexpr Calls<jobject> kInstanceCalls = {&JNIEnv::CallVoidMethodA,   &JNIEnv::CallBooleanMethodA,
                                           &JNIEnv::CallIntMethodA,    &JNIEnv::CallFloatMethodA,
                                           &JNIEnv::CallDoubleMethodA, &JNIEnv::CallObjectMethodA};

/// A global reference to a class (`jclass`) or to an object (`jobject`).
template <class Receiver>
class JniHandle : public Handle {
public:
    // `local` dies with the visit, so a global reference is kept. `calls` is held by reference and
    // must outlive the handle, as the two constant tables do.
    JniHandle(JavaVM& machine, const Visit& java, Receiver local, const Calls<Receiver>& calls)
        : machine_(machine), receiver_(static_cast<Receiver>(java->NewGlobalRef(local))), calls_(calls)
    {
    }

    ~JniHandle() override { release(machine_, receiver_); }
    JniHandle(const JniHandle&) = delete;
    JniHandle& operator=(const JniHandle&) = delete;

    Datum invoke(std::string_view method, std::string_view signature,
                 std::span<const Datum> arguments) override
    {
        const Visit java(machine_);
        // The interface wants zero-terminated names, which a view does not promise, hence the
        // copies. A missing method leaves a Java exception pending, which `checked` turns into an
        // `Error`.
        jmethodID id = java.checked(find(java, std::string(method), std::string(signature)));
        const std::vector<jvalue> values = java.toJava(arguments);
        const auto run = [&](auto call) { return (java.operator->()->*call)(receiver_, id, values.data()); };

        // What follows the bracket is the result type: "(Ljava/lang/String;I)Z" gives "Z", so the
        // boolean function is called.
        const std::string_view result = signature.substr(signature.find(')') + 1);
        if (result == typeCode<bool>())
            return java.checked(run(calls_.boolean)) != JNI_FALSE;
        if (result == typeCode<std::int32_t>())
            return java.checked(run(calls_.integer));
        if (result == typeCode<float>())
            return java.checked(run(calls_.single));
        if (result == typeCode<double>())
            return java.checked(run(calls_.real));
        if (result == typeCode<Text>())
            return java.fromJava(java.checked(run(calls_.object)));
        if (result == typeCode<void>())
            run(calls_.nothing);
        else
            run(calls_.object);
        // A void call has no result to pass through `checked`, so the check stands alone. Objects
        // other than a String come this way too, and their reference is dropped with the visit.
        java.check();
        return {};
    }

private:
    jmethodID find(const Visit& java, const std::string& method, const std::string& signature) const
    {
        if constexpr (std::is_same_v<Receiver, jclass>)
            return java->GetStaticMethodID(receiver_, method.c_str(), signature.c_str());
        else
            return java->GetMethodID(java->GetObjectClass(receiver_), method.c_str(), signature.c_str());
    }

    JavaVM& machine_;
    Receiver receiver_;
    const Calls<Receiver>& calls_;
};

// Takes the context loader of the thread that constructs the runtime, so that thread must be one
// whose loader knows the app's classes. The caller owns the global reference returned and lets it
// go with `release`.
jobject currentClassLoader(JavaVM& machine)
{
    const Visit java(machine);
    jclass threads = java.checked(java->FindClass("java/lang/Thread"));
    jmethodID current =
        java.checked(java->GetStaticMethodID(threads, "currentThread", "()Ljava/lang/Thread;"));
    jmethodID loader = java.method("java/lang/Thread", "getContextClassLoader", "()Ljava/lang/ClassLoader;");
    jobject thread = java.checked(java->CallStaticObjectMethod(threads, current));
    jobject classLoader = java.checked(java->CallObjectMethod(thread, loader));
    if (!classLoader)
        throw Error("this thread has no Java class loader");
    return java->NewGlobalRef(classLoader);
}

void JNICALL sendMessage(JNIEnv* env, jclass, jstring object, jstring method, jstring text)
{
    // C++ exceptions must not unwind into the Java caller, so what may throw runs inside the
    // guard.
    log::guarded([&] {
        const Visit java(env);
        const auto read = [&](jstring string) { return java.fromJava(string).value_or(""); };
        scene::sendMessage(read(object), read(method), read(text));
    });
}

} // namespace

JniRuntime::JniRuntime(JavaVM& machine) : machine_(machine), classLoader_(currentClassLoader(machine)) {}

JniRuntime::~JniRuntime()
{
    release(machine_, classLoader_);
}

std::unique_ptr<Handle> JniRuntime::openClass(std::string_view name)
{
    const Visit java(machine_);
    return std::make_unique<JniHandle<jclass>>(machine_, java, java.load(classLoader_, name), kStaticCalls);
}

std::unique_ptr<Handle> JniRuntime::newObject(std::string_view className)
{
    const Visit java(machine_);
    jclass type = java.load(classLoader_, className);
    // The constructor is looked up and checked before `NewObject` runs, so a class without a
    // parameterless one throws here and no null id is passed on.
    jobject object =
        java.checked(java->NewObject(type, java.checked(java->GetMethodID(type, "<init>", "()V"))));
    return std::make_unique<JniHandle<jobject>>(machine_, java, object, kInstanceCalls);
}

// The class must declare `sendMessage` as a native method with three Strings and no result, and as
// static, since the C++ function receives a class second. Without a method of that name and
// signature, registration leaves a Java exception, which becomes an `Error`.
void JniRuntime::acceptMessagesFrom(std::string_view className)
{
    std::string name = "sendMessage";
    std::string signature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
    const JNINativeMethod method = {name.data(), signature.data(), reinterpret_cast<void*>(&sendMessage)};
    const Visit java(machine_);
    java.checked(java->RegisterNatives(java.load(classLoader_, className), &method, 1));
}

} // namespace engine::java
