#pragma once
// Records of local push (a subscription's body and policy) and of the publisher's push
// configuration (cross-promotion lists). Read from JSON by field name over their Fields walk: a missing
// member or one of the wrong type keeps its default; blank or malformed text gives the default record.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bridge/core/CoreRecords.h"

namespace Zeph {

struct Msg {
    std::string title, subtitle, body, img;
    template <class W>
    void Fields(W& walk) {
        walk.Optional("title", LooseText{title});
        walk.Optional("subtitle", LooseText{subtitle});
        walk.Optional("body", LooseText{body});
        walk.Optional("img", LooseText{img});
    }
};

struct PushBody {
    Msg msg;
    std::vector<std::pair<std::string, std::string>> extra;  // a string map, in its order
    static PushBody FromJson(std::string_view text);
    std::string ToString() const;
};

struct PushPolicy {
    std::string start_time;
    template <class W>
    void Fields(W& walk) {
        walk.Optional("start_time", LooseText{start_time});
    }
    static PushPolicy FromJson(std::string_view text);
    std::string ToString() const;
};

struct PushListItem {
    std::string gameIntroduce, pushAppID, extraData, openPath, icon, gameStar, plist, gameName, param, pushImage, extra,
        id, open, placement;
    template <class W>
    void Fields(W& walk) {
        walk.Optional("gameIntroduce", LooseText{gameIntroduce});
        walk.Optional("pushAppID", LooseText{pushAppID});
        walk.Optional("extraData", LooseText{extraData});
        walk.Optional("openPath", LooseText{openPath});
        walk.Optional("icon", LooseText{icon});
        walk.Optional("gameStar", LooseText{gameStar});
        walk.Optional("plist", LooseText{plist});
        walk.Optional("gameName", LooseText{gameName});
        walk.Optional("param", LooseText{param});
        walk.Optional("pushImage", LooseText{pushImage});
        walk.Optional("extra", LooseText{extra});
        walk.Optional("id", LooseText{id});
        walk.Optional("open", LooseText{open});
        walk.Optional("placement", LooseText{placement});
    }
};

// The game config ("gameConfig") and the promotion lists, each under its own JSON member name; every
// member holding an array of objects is read as a list, so a new list name needs no code.
struct PushConfig {
    GameConfig gameConfig;
    std::vector<std::pair<std::string, std::vector<PushListItem>>> lists;  // in the answer's order
    std::string projectStatus, plaqueRate, projectVer;

    const std::vector<PushListItem>* List(std::string_view name) const;  // null when absent
    static PushConfig FromJson(std::string_view text);
    std::string ToString() const;
};

}  // namespace Zeph
