/*
 * Parses the packaged configuration and collects a message for each key that holds an element
 * where a value belongs.
 */
#include "bridge/core/GameConfigXml.h"

#include <pugixml.hpp>

namespace Zeph {

std::vector<std::string> GameConfigXml::Check(const std::string& text) {
    pugi::xml_document doc;
    auto parsed = doc.load_buffer(text.data(), text.size());
    // A parse failure or a missing root ends the check with that single message, as there is
    // nothing further to walk.
    if (!parsed) return {std::string("cannot be parsed: ") + parsed.description()};
    pugi::xml_node root = doc.child("root");
    if (!root) return {"has no <root> element"};
    std::vector<std::string> errors;
    for (pugi::xml_node channel : root.children()) {
        if (channel.type() != pugi::node_element) continue;
        for (pugi::xml_node key : channel.children()) {
            if (key.type() != pugi::node_element) continue;
            // The first child decides; an empty key passes.
            if (key.first_child() && key.first_child().type() == pugi::node_element)
                errors.push_back(std::string("<") + channel.name() + "><" + key.name() +
                                 ">: holds elements, not a value");
        }
    }
    return errors;
}

}  // namespace Zeph
