#pragma once
// An environment's level played through the harness as a returning player: the level is built, the
// stages before the environment are passed (the debug key for the girl's dressing, the dog stage's own
// next button), and the episode starts; then the player taps what the episode offers and ends the
// level with the environment's own next button, watching the reward stars, the capture and the
// completed screen on the way.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "environments/EnvironmentBase.h"
#include "framework/config/GameEnums.h"
#include "tests/support/GameHarness.h"

class EpisodePlay {
public:
    EpisodePlay();

    GameHarness h;

    // Starting
    bool Start(eEnvironments environment);       // "Main" as a returning player, then the level is built
    bool PlayToEpisode(double maxSeconds = 60);  // until the environment's episode has started

    // The running environment
    EnvironmentBase* Environment() const;
    template <class T>
    T* As() const {
        return dynamic_cast<T*>(Environment());
    }
    engine::Node* Deep(const std::string& name) const;  // below the environment, active or not

    // Touch
    void TapNode(const engine::Node& node);  // the scripted player's tap on a prop
    bool NextButtonOpen() const;             // the environment's next button takes taps

    // The ending: taps the next button once it is open and waits for the completed screen. The marks
    // (in order of arrival): "stars" (the level reward reached the coins), "capture", "completed".
    bool FinishThroughNextButton(double maxSeconds = 20);
    const std::vector<std::string>& Marks() const { return marks; }

private:
    std::vector<std::string> marks;
    std::vector<engine::Subscription> subs;
    int starsAtTap = -1;  // arrival sounds of reward stars when the next button was tapped
};
