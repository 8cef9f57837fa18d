/*
 * Builds the node trees of two photo shoots from constant tables and registers one builder for
 * each under its template name. Both builders go through BuildShoot, which makes the root and its
 * places and then hands the camera target to AddPhoto for the tap area, frame square, photo camera
 * and print. The camera and the print share one render texture, so what the camera draws is what
 * the print shows. BuildVetrin adds its lights afterwards. Register logs what Check finds but
 * registers the templates all the same.
 */
#include "content/episodes/PhotoContent.h"

#include "content/autoplay/episodes/AutoplayOutings.h"
#include "content/episodes/EnvironmentKit.h"
#include "engine/core/building/Templates.h"
#include "engine/core/common/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/pixels/RenderTexture.h"
#include "engine/ui/graphics/Text.h"
#include "environments/photo/EnvironmentStreamerPhoto.h"
#include "environments/photo/EnvironmentVetrin.h"
#include "environments/photo/PhotoInteraction.h"

using engine::Node;

namespace PhotoContent {

namespace {

struct Light {
    const char* Name;
    const char* Sprite;
    glm::vec3 Position;
};

// Layout of one shoot. The positions used by AddPhoto are local to the photo node, except
// NextButton, which goes under the environment's own node. A table names just the members that
// differ from these defaults, and its designators must follow the declaration order here.
struct PhotoTable {
    glm::vec3 DollPos{0, -0.5f, 0};
    const char* Backdrop;
    std::vector<glm::vec3> PatrolPoints;  // one height: the photo camera keeps its own
    DefaultTweenDelay SquareMove{{1.2f, engine::Ease::InOutSine}, 0.3f};
    float SquareSize = 3.2f;
    glm::vec3 TapArea{10, 9, 0.4f};  // the whole stage takes the shot
    float PhotoViewHalfHeight = 2.4f;
    glm::vec3 PrintPos{3.0f, 6.4f, -1.5f};
    glm::vec3 LikesPos{3.0f, 4.6f, -1.5f};
    glm::vec3 NextButton{0, -7.4f, -0.5f};
};

const PhotoTable VetrinPhoto{.Backdrop = "VetrinStage",
                             .PatrolPoints = {{-3.0f, 0.5f, -1}, {3.0f, 0.5f, -1}, {0, 0.5f, -1}}};
const PhotoTable StreamerPhoto{.Backdrop = "StreamerRoom", .PatrolPoints = {{-2.5f, 1.0f, -1}, {2.5f, 1.0f, -1}}};
const std::vector<Light> VetrinLights{{"Light Red", "StageLightRed", {-3.0f, 6.0f, 0.2f}},
                                      {"Light Blue", "StageLightBlue", {0, 6.0f, 0.2f}},
                                      {"Light Gold", "StageLightGold", {3.0f, 6.0f, 0.2f}}};
constexpr float VetrinLightPeriod = 0.6f;

void AddPhoto(EnvironmentBase& environment, Node* place, const PhotoTable& table) {
    // The first patrol point is where the square starts, and it also gives the camera its height
    // and depth. With no points both fall back to (0, 0, -1), which avoids calling front() on an
    // empty vector.
    glm::vec3 start = table.PatrolPoints.empty() ? glm::vec3(0, 0, -1) : table.PatrolPoints.front();
    Node* node = Node::Create("Photo", place);
    auto* photo = node->AddComponent<PhotoInteraction>();
    auto* box = node->AddComponent<engine::BoxCollider>();
    box->SetSize(table.TapArea);
    photo->SelfCollider = box;
    photo->TutorialHand = EnvironmentKit::AddSprite(node, "Tutorial Hand", "TutorialHand", 0.8f,
                                                    EnvironmentKit::HandOrder, {0.5f, -0.5f, -1.2f})
                              ->GetNode();
    photo->_recSquare = EnvironmentKit::AddSprite(node, "Rec Square", "PhotoRecSquare", table.SquareSize,
                                                  EnvironmentKit::HandOrder - 1, start)
                            ->GetNode();
    for (size_t i = 0; i < table.PatrolPoints.size(); ++i) {
        Node* point = Node::Create("Patrol Point " + std::to_string(i), node);
        point->SetLocalPosition(table.PatrolPoints[i]);
        // Table order becomes target order; for VetrinPhoto that is left, right, then centre.
        photo->_targetPositions.emplace_back(point);
    }
    photo->_recMoveTween = table.SquareMove;

    auto texture = engine::RenderTexture::Create(PhotoPixels, PhotoPixels);
    Node* cameraNode = Node::Create("Photo Camera", node);
    // The camera keeps x at 0 and takes y and z from the start point, so for VetrinPhoto it stands
    // at (0, 0.5, -1). The square lies at that same depth, nearer than the 0.01 near plane, and so
    // stays out of the picture.
    cameraNode->SetLocalPosition({0, start.y, start.z});
    auto* camera = cameraNode->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(table.PhotoViewHalfHeight);
    camera->SetNearClipPlane(0.01f);
    camera->SetTargetTexture(texture);
    // Built switched off, so it draws nothing into the texture until its node is activated.
    cameraNode->SetActive(false);
    photo->_photoCamera = cameraNode;

    auto* print = EnvironmentKit::AddSprite(node, "Photo Print", "PhotoPrintFrame", 2.8f, EnvironmentKit::HandOrder,
                                            table.PrintPos);
    print->SetSprite(engine::Sprite::Create("PhotoPrint", texture->AsTexture()));
    print->GetNode()->SetActive(false);
    photo->_photoRenderer = print->GetNode();
    Node* likes = Node::Create("Likes", node);
    likes->SetLocalPosition(table.LikesPos);
    photo->_likeCount = likes->AddComponent<engine::Text>("0");

    EnvironmentKit::AddNextButton(environment, environment.GetNode(), table.NextButton);
}

template <class T>
T* BuildShoot(Node* parent, const std::string& name, const PhotoTable& table) {
    Node* root = Node::Create(name, parent);
    auto* environment = root->AddComponent<T>();
    EnvironmentKit::AddPlaces(*environment, table.DollPos);
    Node* place = environment->CameraTargetPos.Get();
    EnvironmentKit::AddSprite(place, "Backdrop", table.Backdrop, 12, EnvironmentKit::BackdropOrder, {0, 0, 0.5f});
    AddPhoto(*environment, place, table);
    return environment;
}

Node* BuildVetrin(Node* parent) {
    auto* vetrin = BuildShoot<EnvironmentVetrin>(parent, VetrinTemplate, VetrinPhoto);
    Node* lights = Node::Create("Light Groups", vetrin->CameraTargetPos.Get());
    // Beams start hidden and join _lightGroups in table order, here red, blue and gold from left
    // to right.
    for (const Light& light : VetrinLights) {
        auto* beam = EnvironmentKit::AddSprite(lights, light.Name, light.Sprite, 3.0f,
                                               EnvironmentKit::BackdropOrder + 2, light.Position);
        beam->GetNode()->SetActive(false);
        vetrin->_lightGroups.emplace_back(beam->GetNode());
    }
    vetrin->_lightChangePeriod = VetrinLightPeriod;
    return vetrin->GetNode();
}

Node* BuildStreamerPhoto(Node* parent) {
    return BuildShoot<EnvironmentStreamerPhoto>(parent, StreamerPhotoTemplate, StreamerPhoto)->GetNode();
}

}  // namespace

// Looks at the constant tables alone, so it needs no node or registered template. A table fault
// starts with the backdrop's name, as in "StreamerRoom: no patrol points".
std::vector<std::string> Check() {
    std::vector<std::string> errors;
    for (const auto* table : {&VetrinPhoto, &StreamerPhoto})
        if (table->PatrolPoints.empty()) errors.push_back(std::string(table->Backdrop) + ": no patrol points");
    if (VetrinLights.empty()) errors.push_back("the stage-light shoot has no light groups");
    return errors;
}

void Register() {
    for (const std::string& e : Check()) engine::Log::Error("[PhotoContent] " + e);
    engine::Templates::Register(VetrinTemplate, BuildVetrin);
    engine::Templates::Register(StreamerPhotoTemplate, BuildStreamerPhoto);
    AutoplayOutings::Register(eEnvironments::Vetrin);
    AutoplayOutings::Register(eEnvironments::StreamerPhoto);
}

}  // namespace PhotoContent
