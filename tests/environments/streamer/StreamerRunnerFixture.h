#pragma once
// A runner and chat feed as the streamer home builds them, alone in a scene with a camera, and the
// configuration values the tests count with. Presses are raised on the input hub, as the HUD does.
#include <gtest/gtest.h>

#include <string>

#include "content/episodes/streamer/StreamerRunnerContent.h"
#include "engine/core/Node.h"
#include "engine/core/building/BuildScope.h"
#include "engine/platform/storage/Prefs.h"
#include "engine/render/cameras/Camera.h"
#include "engine/ui/graphics/Text.h"
#include "environments/streamer/StreamerChatFeed.h"
#include "environments/streamer/StreamerDinoGame.h"
#include "framework/config/GameConfig.h"
#include "framework/managers/InputManager.h"
#include "tests/support/GameHarness.h"

class StreamerRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        TulvoSDK::GameConfig::ClearForTests();
        auto& vars = TulvoSDK::GameConfig::Instance()->Environments.streamerDinoGame;
        vars.BlockSpawnRange = {1, 1};
        vars.BlockMoveDuration = 2;
        vars.PlayerJumpTween.Duration = 0.6f;
        vars.PlayerJumpTween.JumpPower = 2;
        vars.Names = {"Amy"};
        vars.Messages = {"hi"};
        vars.Emojis = {"Emoji_Heart"};
        StreamerRunnerContent::Register();
        engine::BuildScope scope;
        engine::Node* camera = engine::Node::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>()->SetOrthographicSize(5);
        root = engine::Node::Create("Streamer");
        game = StreamerRunnerContent::AddDinoGame(root);
        feed = StreamerRunnerContent::AddChatFeed(root);
        feed->GetNode()->SetLocalPosition({4, 0, 0});
    }
    void TearDown() override { TulvoSDK::GameConfig::ClearForTests(); }

    // The blocks' run never reaches the figure: the score and speed tests end their games by hand.
    static void BlocksNeverArrive() {
        TulvoSDK::GameConfig::Instance()->Environments.streamerDinoGame.BlockMoveDuration = 1000;
    }
    static void Press() { TulvoSDK::InputManager::OnInputDown.Raise({0, 0}); }
    void StartGame() {
        game->ActivateAssets();
        game->ActivateGame();
        Press();
    }
    std::string Label(const char* name) const {
        auto* node = root->FindDeep(name);
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    bool Shown(const char* name) const {
        auto* node = root->FindDeep(name);
        return node && node->ActiveInHierarchy();
    }
    float PlayerY() const { return game->_player->LocalPosition().y; }

    GameHarness harness;
    engine::Node* root = nullptr;
    StreamerDinoGame* game = nullptr;
    StreamerChatFeed* feed = nullptr;
};
