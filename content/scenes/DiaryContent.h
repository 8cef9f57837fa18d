#pragma once
// The diary's scene objects and templates: the book with its pages, memory slots, page buttons and
// next button; the environment capturer with its camera and 754 x 810 target; the snapshot picture
// template "EnvironmentSave" and the replay offer template "ReplayUnlocked".
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace DiaryContent {

void Register();  // the templates
// The rewarded claim beside the level's last next button of every registered environment template;
// called once all environment templates are registered.
void AddClaimsToEnvironments();
void AddToMainScene(engine::Node* root);  // the diary and the capturer
void AddScreens(engine::Node* canvas);    // the daily reward calendar and the coin counter's parts

// Content faults of the diary's data: a "DailyRewards.Rewards" list shorter than the calendar's tiles.
// One line per fault; also logged when the calendar is built.
std::vector<std::string> Check();

}  // namespace DiaryContent
