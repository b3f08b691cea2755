/*
 * Carries calls between the engine and a Java machine over JNI. Each entry, from either side,
 * opens a `Visit`, which attaches the thread, frames its local references and turns Java
 * exceptions into C++ ones. `Visit::Run` converts arguments and results, and objects that outlive
 * the visit are held by global references. Calls for the UI thread wait in `PostedCalls` under a
 * number, which Java hands back through `runPostedCall`. The constructor must have registered the
 * native methods before that can work.
 */
#include "platform/services/java/jni_bridge.h"

#include <jni.h>

#include <bit>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/base/encoding.h"
#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/services/provider.h"

namespace Engine {
namespace {

/// Java's own "UTF" functions speak a dialect, so texts cross as UTF-16.
constexpr TextEncoding kJavaText = std::endian::native == std::endian::little
                                       ? TextEncoding::kUtf16
                                       : TextEncoding::kUtf16BigEndian;

// A `JNIEnv` belongs to one thread, so it is looked up per visit and never stored beyond it.
// Attaching as a daemon keeps the thread from holding up the machine's shutdown.
JNIEnv& Attach(JavaVM& machine) {
  void* env = nullptr;
  if (machine.GetEnv(&env, JNI_VERSION_1_6) != JNI_OK &&
      machine.AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK) {
    throw Error("cannot attach to the Java machine");
  }
  return *static_cast<JNIEnv*>(env);
}

/// Keeps a name that a script has chosen from being a constructor's, or cut short into another.
const char* CheckName(const std::string& name) {
  const auto is_allowed = [](unsigned char c) {
    return c > ' ' && c < 0x7F && c != '<' && c != '[';
  };
  if (!std::ranges::all_of(name, is_allowed)) throw Error("{} is not a Java name", name);
  return name.c_str();
}

/// One visit to Java on the current thread; its local references end with it.
class Visit {
 public:
  explicit Visit(JavaVM& machine) : machine_(machine), env_(Attach(machine)) {
    constexpr int kLocalReferences = 32;
    // If this throws, the destructor does not run, so no frame is popped that was never pushed.
    Checked(env_.PushLocalFrame(kLocalReferences));
  }
  Visit(const Visit&) = delete;
  ~Visit() { env_.PopLocalFrame(nullptr); }

  JNIEnv& env() { return env_; }

  /// Throws what Java has thrown, if anything.
  void Check() {
    const jthrowable thrown = env_.ExceptionOccurred();
    if (!thrown) return;
    // JNI allows hardly any calls while an exception is pending, so it is cleared before
    // `toString` is looked up.
    env_.ExceptionClear();
    const jmethodID describe =
        env_.GetMethodID(env_.GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
    const jobject description = env_.CallObjectMethod(thrown, describe);
    // `toString` may throw as well. Its exception is dropped, and the null description then reads
    // as an empty text.
    env_.ExceptionClear();
    throw Error("{}", ReadText(description));
  }

  // The argument is evaluated first, so wrapping a JNI call in this checks for the exception right
  // after that call, before its result is used.
  template <class T>
  T Checked(T result) {
    Check();
    return result;
  }

  jclass FindClass(const std::string& name) {
    // The pointer from `CheckName` points into its argument, a temporary here, and so must be used
    // within this same expression.
    return Checked(env_.FindClass(CheckName(ReplaceAll(name, ".", "/"))));
  }

  std::string ReadText(jobject object) {
    const auto text = static_cast<jstring>(object);
    // The length counts UTF-16 units of two bytes each, and a null reference gives an empty text.
    std::vector<jchar> units(text ? env_.GetStringLength(text) : 0);
    if (!units.empty()) env_.GetStringRegion(text, 0, units.size(), units.data());
    return DecodeText({reinterpret_cast<const char*>(units.data()), units.size() * 2}, kJavaText);
  }

  JavaObject Keep(jobject object) {
    // A local reference would die with the visit and serve one thread only. The last holder may
    // let go on any thread, so the deleter captures the machine and attaches anew instead of
    // keeping this visit's environment.
    return {env_.NewGlobalRef(object), [&machine = machine_](void* kept) {
              Attach(machine).DeleteGlobalRef(static_cast<jobject>(kept));
            }};
  }

  JavaValue CallStatic(jclass type, const JavaCall& call) {
    const jmethodID method =
        Checked(env_.GetStaticMethodID(type, CheckName(call.method), call.signature.c_str()));
    return Run(call, type, method, &JNIEnv::CallStaticVoidMethodA,
               &JNIEnv::CallStaticBooleanMethodA, &JNIEnv::CallStaticIntMethodA,
               &JNIEnv::CallStaticLongMethodA, &JNIEnv::CallStaticObjectMethodA);
  }

  JavaValue Call(const JavaObject& held, const JavaCall& call) {
    // The object must not be null, as its class is asked for next.
    const auto object = static_cast<jobject>(held.get());
    const jmethodID method = Checked(env_.GetMethodID(
        env_.GetObjectClass(object), CheckName(call.method), call.signature.c_str()));
    return Run(call, object, method, &JNIEnv::CallVoidMethodA, &JNIEnv::CallBooleanMethodA,
               &JNIEnv::CallIntMethodA, &JNIEnv::CallLongMethodA, &JNIEnv::CallObjectMethodA);
  }

 private:
  jvalue Pass(std::monostate) { return {.l = nullptr}; }
  jvalue Pass(bool value) { return {.z = value}; }
  jvalue Pass(int32_t value) { return {.i = value}; }
  jvalue Pass(int64_t value) { return {.j = value}; }
  jvalue Pass(const JavaObject& object) { return {.l = static_cast<jobject>(object.get())}; }
  jvalue Pass(const std::string& text) {
    const std::string bytes = EncodeText(text, kJavaText);
    // The spare unit keeps the buffer non-empty for an empty text, and is left out of the length.
    // "ab" makes four bytes, three units and a length of 2.
    std::vector<jchar> units(bytes.size() / 2 + 1);
    std::memcpy(units.data(), bytes.data(), bytes.size());
    return {.l = Checked(env_.NewString(units.data(), bytes.size() / 2))};
  }

  /// JNI has a function for each kind of result.
  JavaValue Run(const JavaCall& call, auto target, jmethodID method, auto for_void, auto for_bool,
                auto for_int, auto for_long, auto for_object) {
    std::vector<jvalue> arguments;
    for (const JavaValue& argument : call.arguments) {
      // Texts become new local references here, which live until the visit's frame is popped.
      arguments.push_back(std::visit([&](const auto& value) { return Pass(value); }, argument));
    }
    const auto run = [&](auto function) {
      return (env_.*function)(target, method, arguments.data());
    };
    // The lookup of `method` has already accepted the signature, so the part after the parenthesis
    // can be relied on: "(J)Z" gives "Z" and picks the boolean function.
    const std::string result = call.signature.substr(call.signature.find(')') + 1);
    if (result == "Z") return Checked(run(for_bool)) != 0;
    if (result == "I") return int32_t{Checked(run(for_int))};
    if (result == "J") return int64_t{Checked(run(for_long))};
    if (result == "V") {
      run(for_void);
      // There is no result to wrap, but the exception check is still needed.
      return Checked(JavaValue());
    }
    const jobject object = Checked(run(for_object));
    if (!object) return {};
    // The declared type decides, not the actual one: a string returned by a method declared to
    // give `java.lang.Object` comes back as a kept object.
    return result == "Ljava/lang/String;" ? JavaValue(ReadText(object)) : Keep(object);
  }

  JavaVM& machine_;
  JNIEnv& env_;
};

/// The calls that wait for the UI thread. Java holds only their numbers.
class PostedCalls {
 public:
  static PostedCalls& Get() {
    // Never destroyed: by then the machine that the objects belong to may be gone.
    static PostedCalls& calls = *new PostedCalls;
    return calls;
  }

  jlong Add(JavaObject target, JavaCall call) {
    const std::lock_guard lock(mutex_);
    // Numbers start at 1 and are not reused, so a number that has been taken cannot lead to a
    // later call.
    calls_[++last_] = {std::move(target), std::move(call)};
    return last_;
  }

  auto Take(jlong number) {
    const std::lock_guard lock(mutex_);
    // Removes the entry, so a call runs at most once; an unknown number gives an empty handle. The
    // entry is destroyed by the caller, after the lock is released.
    return calls_.extract(number);
  }

 private:
  std::mutex mutex_;
  std::map<jlong, std::pair<JavaObject, JavaCall>> calls_;
  jlong last_ = 0;
};

/// No exception may unwind into Java.
template <class Work>
void EnterFromJava(JNIEnv* env, const Work& work) {
  try {
    JavaVM* machine = nullptr;
    env->GetJavaVM(&machine);
    Visit visit(*machine);
    work(visit);
  } catch (const std::exception& failure) {
    Log::Exception(failure);
  }
}

void JNICALL RunPostedCall(JNIEnv* env, jclass, jlong number) {
  EnterFromJava(env, [number](Visit& visit) {
    const auto posted = PostedCalls::Get().Take(number);
    // The entry has left the map before the call starts, so the called method may post further
    // calls without meeting the lock.
    if (posted) visit.Call(posted.mapped().first, posted.mapped().second);
  });
}

void JNICALL SendMessage(JNIEnv* env, jclass, jstring object, jstring method, jstring text) {
  EnterFromJava(env, [&](Visit& visit) {
    PostPlatformMessage(visit.ReadText(object), visit.ReadText(method), visit.ReadText(text));
  });
}

JNINativeMethod Native(const char* name, const char* signature, auto* function) {
  // Some versions of `jni.h` declare these fields as plain `char*`, hence the casts. JNI only
  // reads the texts.
  return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function)};
}

JavaObject ObjectOf(const JavaValue& value, const std::string& name) {
  // A null result arrives as the empty alternative, and a text is turned away here too.
  if (!std::holds_alternative<JavaObject>(value)) throw Error("{} is null", name);
  return std::get<JavaObject>(value);
}

}  // namespace

JniBridge::JniBridge(JavaVM& machine) : machine_(machine) {
  const JNINativeMethod natives[] = {
      Native("runPostedCall", "(J)V", RunPostedCall),
      Native("sendMessage", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
             SendMessage)};
  Visit visit(machine_);
  // Each name and signature must match a native method declared in the Java class, or Java throws
  // and construction fails.
  visit.Checked(
      visit.env().RegisterNatives(visit.FindClass("tessark.Player"), natives, std::size(natives)));
}

JavaObject JniBridge::GetStaticObject(const std::string& class_name, const std::string& field) {
  // By reflection, since JNI would need to be told the field's type.
  Visit visit(machine_);
  // `getField` is called on the class object itself, and finds public fields only.
  const JavaValue found =
      visit.Call(visit.Keep(visit.FindClass(class_name)),
                 {"getField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;", {field}});
  // A static field needs no instance, so `get` receives null.
  return ObjectOf(visit.Call(ObjectOf(found, field),
                             {"get", "(Ljava/lang/Object;)Ljava/lang/Object;", {JavaValue()}}),
                  class_name + "." + field);
}

JavaValue JniBridge::CallStatic(const std::string& class_name, const JavaCall& call) {
  Visit visit(machine_);
  return visit.CallStatic(visit.FindClass(class_name), call);
}

JavaValue JniBridge::Call(const JavaObject& object, const JavaCall& call) {
  return Visit(machine_).Call(object, call);
}

void JniBridge::CallOnUiThread(const JavaObject& activity, JavaCall call) {
  // The call must be stored before Java learns its number: on the UI thread, `runOnUiThread` runs
  // the task at once, before it returns.
  const int64_t number = PostedCalls::Get().Add(activity, std::move(call));
  try {
    const JavaValue task =
        CallStatic("tessark.Player", {"newTask", "(J)Ljava/lang/Runnable;", {number}});
    Call(activity, {"runOnUiThread", "(Ljava/lang/Runnable;)V", {task}});
  } catch (const std::exception&) {
    // Without this, a call whose task never reached Java would keep its objects alive. If the task
    // has already run, the number is simply not found.
    PostedCalls::Get().Take(number);
    throw;
  }
}

}  // namespace Engine
