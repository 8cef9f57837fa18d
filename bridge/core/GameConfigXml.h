#pragma once
// The packaged "GameConfig.xml": a <root> holding one element per channel, each holding key elements
// whose text is the value. Check lists what a lookup would trip over; empty when the file is sound.
#include <string>
#include <vector>

namespace Zeph {

class GameConfigXml final {
public:
    GameConfigXml() = delete;
    static std::vector<std::string> Check(const std::string& text);
};

}  // namespace Zeph
