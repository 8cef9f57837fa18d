#pragma once
// Walks a record's fields by name. A record takes part with a member
// `template <class W> void Fields(W& w)` that calls `w("Name", Name)` for each required field and
// `w.Optional("Name", Name)` for a field with a code default, in the order the record is written.
//
// FieldWalk<Leaf> is the walk over one JSON object: it gives each field its full path
// ("Game.DressingStage.MinSnapDistance") and hands it to the reader that derives from it,
// `Leaf::Missing(path)` for an absent required field and `Leaf::Read(value, path, member)` for a
// present one. What a value may be, and what a fault means, is the reader's.
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace Zeph {

template <class Leaf, class Json = nlohmann::json>
class FieldWalk {
public:
    // Members are taken by reference; a reader may also take a small wrapper made on the spot.
    template <class T>
    void operator()(const char* name, T&& out) {
        Field(name, out, true);
    }
    template <class T>
    void Optional(const char* name, T&& out) {
        Field(name, out, false);
    }

    const std::string& Path() const { return path; }

protected:
    FieldWalk(const Json& node, std::string path) : node(node), path(std::move(path)) {}

private:
    template <class T>
    void Field(const char* name, T& out, bool required) {
        std::string at = path.empty() ? name : path + "." + name;
        if (!node.is_object() || !node.contains(name)) {
            if (required) static_cast<Leaf&>(*this).Missing(at);
            return;
        }
        static_cast<Leaf&>(*this).Read(node.at(name), at, out);
    }

    const Json& node;
    std::string path;
};

}  // namespace Zeph
