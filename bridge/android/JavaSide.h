#pragma once
// The Android Java side as the bridge sees it: static methods of a class found by name and instance
// methods of the player's activity, called with boxed arguments and giving a typed result.
// One side is installed at a time; the embedded default is SimulatedJavaSide. A device build puts the
// engine's Java interface behind the same interface. Main thread only.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Zeph {

// A string map passed as a java.util.HashMap, filled by "put" in this order.
using JavaMap = std::vector<std::pair<std::string, std::string>>;
struct JavaNull {
    bool operator==(const JavaNull&) const = default;
};
// Boxed argument: null, text, 32-bit, 64-bit, boolean, double (statistics amounts) or a string map.
using JavaArg = std::variant<JavaNull, std::string, std::int32_t, std::int64_t, bool, double, JavaMap>;
using JavaArgs = std::vector<JavaArg>;

// What the caller expects back.
enum class JavaReturn { Void, Boolean, Int, String, IntList, StringList };
// monostate is "nothing" (void, or null text / no list).
using JavaResult =
    std::variant<std::monostate, bool, std::int32_t, std::string, std::vector<std::int32_t>, std::vector<std::string>>;

// Thrown by a Java side when the Java method throws; it reaches the caller of the service operation.
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JavaSide {
public:
    virtual ~JavaSide() = default;

    // Queries
    virtual bool FindClass(std::string_view className) = 0;  // false when the class is not packaged
    virtual bool HasActivity() = 0;                          // the player's current activity exists

    // Calls
    virtual JavaResult CallStatic(const std::string& className, const std::string& function, const JavaArgs& args,
                                  JavaReturn expected) = 0;
    virtual JavaResult CallActivity(const std::string& function, const JavaArgs& args, JavaReturn expected) = 0;

    // Called once per frame by the engine (unscaled seconds): a side may deliver delayed answers here.
    virtual void OnFrame(float unscaledSeconds) {}

    // The installed side
    static JavaSide& Current();                           // installs the embedded default on first use
    static void Install(std::unique_ptr<JavaSide> side);  // replaces the current one
    static void ResetForTests();                          // back to a fresh embedded default

    // Result conversion; a result of another type gives the default.
    static bool AsBool(const JavaResult& r);
    static std::int32_t AsInt(const JavaResult& r);
    static std::string AsString(const JavaResult& r);
    static std::vector<std::int32_t> AsIntList(const JavaResult& r);
    static std::vector<std::string> AsStringList(const JavaResult& r);
    static std::string Describe(const JavaArg& arg);  // for recordings and test messages
};

}  // namespace Zeph
