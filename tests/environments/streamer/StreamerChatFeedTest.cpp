// The streamer's chat feed: bubbles filled from the configured lists, one after another as each passes
// its mark, re-timed by the runner's speed, gone at the end of their life, and going on after the exit.
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "environments/streamer/StreamerExitButton.h"
#include "tests/environments/streamer/StreamerRunnerFixture.h"

namespace {

std::string BubbleText(engine::Node* bubble) {
    auto* label = bubble->FindDeep("Name Text");
    return label ? label->GetComponent<engine::Text>()->GetText() : "";
}

TEST_F(StreamerRunnerTest, BubblesReadNameAndMessageAndLiveFourPointOneSeconds) {
    auto& vars = TulvoSDK::GameConfig::Instance()->Environments.streamerDinoGame;
    harness.Frames(1);
    auto bubbles = feed->Bubbles();
    ASSERT_EQ(bubbles.size(), 1u);
    EXPECT_EQ(BubbleText(bubbles[0]), "Amy: hi");
    EXPECT_EQ(bubbles[0]->FindDeep("Emoji")->GetComponent<engine::SpriteRenderer>()->GetSprite()->Name(),
              vars.Emojis[0]);
    engine::Handle<engine::Node> first(bubbles[0]);
    harness.Advance(4.05);
    EXPECT_TRUE(first);
    harness.Advance(0.1);
    EXPECT_FALSE(first);
}

TEST_F(StreamerRunnerTest, TheNextBubbleComesWhenTheLastPassesItsMark) {
    harness.Frames(1);
    engine::Handle<engine::Node> first(feed->Bubbles().front());
    float mark = feed->_nextMessagePos->LocalPosition().y;
    while (first->LocalPosition().y < mark) {
        EXPECT_EQ(feed->Bubbles().size(), 1u);
        harness.Frames(1);
    }
    harness.Frames(2);
    EXPECT_EQ(feed->Bubbles().size(), 2u);
}

TEST_F(StreamerRunnerTest, ASpeedChangeRetimesTheMovingBubblesAndLaterLives) {
    harness.Frames(1);
    engine::Node* slow = feed->Bubbles().front();
    float startY = slow->LocalPosition().y;
    StreamerDinoGame::OnSpeedLevelChanged.Raise(0.5f);  // twice as fast
    EXPECT_FLOAT_EQ(feed->Speed(), 2.0f);
    harness.Advance(2.0);  // 4 s of tween time: the whole rise
    EXPECT_NEAR(slow->LocalPosition().y, feed->_messageDeletePos->LocalPosition().y, 1e-4);
    EXPECT_GT(slow->LocalPosition().y, startY);

    // A bubble filled now lives 4.1 / 2 s.
    auto bubbles = feed->Bubbles();
    engine::Handle<engine::Node> fast(bubbles.back());
    harness.Advance(2.0);
    EXPECT_TRUE(fast);
    harness.Advance(0.1);
    EXPECT_FALSE(fast);
}

TEST_F(StreamerRunnerTest, AFeedWhoseBubbleDiesBeforeItsMarkGoesOn) {
    // The mark near the top and the rise slowed to 8 s: the first bubble's 4.1 s life ends half-way.
    feed->_nextMessagePos->SetLocalPosition({0, 2.45f, 0});
    feed->GetNode()->SetActive(false);  // the feed starts again, with the new mark
    for (auto* b : feed->Bubbles()) engine::Engine::DestroyImmediate(b);
    feed->GetNode()->SetActive(true);
    engine::Handle<engine::Node> first(feed->Bubbles().front());
    StreamerDinoGame::OnSpeedLevelChanged.Raise(2.0f);
    harness.Advance(4.2);
    EXPECT_FALSE(first);
    EXPECT_EQ(feed->Bubbles().size(), 1u);  // the next one rises
}

TEST_F(StreamerRunnerTest, TheFeedGoesOnAfterTheExit) {
    game->ActivateAssets();
    StreamerExitButton::OnExitButton.Raise();
    harness.Advance(10.0);
    EXPECT_FALSE(feed->Bubbles().empty());
    EXPECT_TRUE(feed->GetNode()->ActiveInHierarchy());
}

}  // namespace
