/*
 * Builds the dressing stage as one tree: the target container, the hint, the talk bubbles for some
 * environments and the wardrobe book. BuildStage makes the stage and calls BuildBook, which sizes
 * the page art, builds pages, turning leaf, hints and next button, and stores each in the book
 * controller's fields. The stage then gets that controller. Pages and leaf faces are made without
 * pictures, and the parts that appear later are built inactive.
 */
#include "content/dressing/DressingStages.h"

#include "content/dressing/Dolls.h"
#include "content/dressing/DressingArt.h"
#include "content/episodes/EnvironmentKit.h"
#include "engine/core/Node.h"
#include "engine/core/building/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "framework/config/GameConfig.h"
#include "levelflow/buttons/NextStageButton.h"
#include "stages/dressing/SortingGroup.h"
#include "stages/dressing/girl/StageDressing.h"
#include "stages/dressing/girl/WardrobeBookController.h"

using engine::Node;

namespace DressingStages {

namespace {

// With a page width of 5.2 this is 2.7, so each page's inner edge lies 0.1 from the middle and a
// gap of 0.2 is left for the spine.
constexpr float PageOffset = PageWidth / 2 + 0.1f;
constexpr int PageOrder = 0;
constexpr int LeafOrder = 5;
constexpr int HintOrder = 80;

// The page picture lies at z 0.05 and VisualBase is its child at -0.1, which puts it at -0.05 in
// the book's base, in front of the paper.
WardrobeBookController::PageData Page(Node* base, const char* name, float x) {
    WardrobeBookController::PageData page;
    page.PageSprite = DressingArt::AddSprite(base, name, "", PageWidth, PageOrder, {x, 0, 0.05f});
    Node* visual = Node::Create("VisualBase", page.PageSprite->GetNode());
    visual->SetLocalPosition({0, 0, -0.1f});
    page.VisualBase = visual;
    return page;
}

// The face is set off by PageOffset from the leaf's origin, which lies on the spine, so turning
// the leaf swings the face from one page to the other. The picture's renderer goes out through
// `sprite`, and the sorting group is the return value.
engine::Handle<SortingGroup> Face(Node* leaf, const char* name, engine::Handle<engine::SpriteRenderer>& sprite) {
    Node* face = Node::Create(name, leaf);
    face->SetLocalPosition({PageOffset, 0, 0});
    sprite = DressingArt::AddSprite(face, "Picture", "", PageWidth, LeafOrder);
    return face->AddComponent<SortingGroup>();
}

// Every book picture the configuration names, at its size in the book.
void SizePageArt() {
    // Pages are built with no sprite name, so AddSprite cannot size their art; it has to be done
    // here by name, before a picture is put on a page. Without a configuration nothing is resized.
    auto* config = TulvoSDK::GameConfig::Instance();
    if (!config) return;
    for (const auto& [w, data] : config->Assets.Wardrobes) {
        DressingArt::SizeSprite(data.LeftPageImage, PageWidth);
        DressingArt::SizeSprite(data.RightPageImage, PageWidth);
        DressingArt::SizeSprite(data.MidPart, 0.8f);
    }
    for (const auto& [env, data] : config->Assets.Environments)
        DressingArt::SizeSprite(data.WardrobeCoverImage, PageWidth);
}

Node* BuildBook(Node* parent) {
    SizePageArt();
    Node* root = Node::Create("WardrobeBook", parent);
    root->SetLocalPosition(BookPlace);
    auto* book = root->AddComponent<WardrobeBookController>();
    Node* base = Node::Create("Base", root);
    book->_base = base;
    book->_leftPage = Page(base, "LeftPage", -PageOffset);
    book->_rightPage = Page(base, "RightPage", PageOffset);
    // The 0.6 has no effect while the name is empty; placeholder spines get their 0.8 from
    // SizePageArt.
    book->_midPart = DressingArt::AddSprite(base, "MidPart", "", 0.6f, PageOrder + 1, {0, 0, 0.04f});

    Node* leaf = Node::Create("RollingPaper", root);
    leaf->SetLocalPosition({0, 0, -0.2f});
    book->_rollingPaper = leaf;
    book->_frontPageSortingGroup = Face(leaf, "FrontPage", book->_frontPage);
    book->_backPageSortingGroup = Face(leaf, "BackPage", book->_backPage);
    // Turned half round against the front face. When the leaf reaches its target of 180 degrees
    // the two turns add up to 360, so the back picture reads the right way round there.
    book->_backPage->GetNode()->SetLocalEulerAngles({0, 180, 0});
    leaf->SetActive(false);
    book->_rollingPaperInitial = Node::Create("RollingPaperInitial", root);
    // A leaf at 0 degrees shows its face at x 2.7, over the right page; at 180 degrees about y the
    // same face lies at x -2.7, over the left page.
    Node* target = Node::Create("RollingPaperTarget", root);
    target->SetLocalEulerAngles({0, 180, 0});
    book->_rollingPaperTarget = target;

    auto* hint = DressingArt::AddSprite(root, "HoldHint", "HoldHint", 2.4f, HintOrder, {0, 3.6f, -0.5f});
    hint->GetNode()->SetActive(false);
    book->_hintBase = hint->GetNode();
    auto* swipe = DressingArt::AddSprite(root, "SwipeHint", "SwipeHint", 2.0f, HintOrder, {0, -3.6f, -0.5f});
    swipe->GetNode()->SetActive(false);
    book->_swipeHintBase = swipe->GetNode();

    // The stage's next button stands beside the doll; it opens when the level manager says she is ready.
    Node* next = Node::Create("NextButton", root);
    // A world position, giving (3.9, 2.0, -0.5). As a local one it would be lowered by the book's
    // own place, 4.4 units down.
    next->SetPosition(Dolls::DressingPlace + glm::vec3(3.9f, -1.6f, -0.5f));
    auto* button = next->AddComponent<NextStageButton>();
    button->_spriteRenderer = DressingArt::AddSprite(next, "Picture", "NextButton", 1.8f, HintOrder);
    button->_boxCollider = static_cast<engine::Collider*>(DressingArt::AddBox(next, {1.8f, 1.8f, 0.3f}));
    next->SetActive(false);
    book->_nextStageButton = next;
    // The finished book is handed back inactive, with its fields already filled for the moment it
    // is shown.
    root->SetActive(false);
    return root;
}

// What the doll says before the wardrobe opens, for the levels that start with her dressing talk.
const std::vector<std::pair<eEnvironments, std::vector<EnvironmentKit::Bubble>>> DressingBubbles = {
    {eEnvironments::College, {{"第一天上大学，有点紧张！"}, {"帮我挑一身漂亮的衣服吧！"}}},
    {eEnvironments::Cafe, {{"今天约了朋友喝咖啡。"}, {"穿什么好呢？"}}},
    {eEnvironments::Cinema, {{"今晚要去看电影！"}, {"帮我打扮一下吧。"}}},
    {eEnvironments::Park2, {{"天气真好，去公园散步吧！"}}},
};

Node* BuildStage(Node* parent) {
    Node* root = Node::Create("StageDressing", parent);
    auto* stage = root->AddComponent<StageDressing>();
    Node* container = Node::Create("Target Pos Container", root);
    // Set in world space, while the hint and bubbles below get the same base point as a local
    // position; the two agree as long as the stage root stands at the origin.
    container->SetPosition(Dolls::DressingPlace);
    stage->_targetPosContainer = container;
    auto* hint = DressingArt::AddSprite(root, "EnvironmentHint", "EnvironmentHint", 2.4f, HintOrder,
                                        Dolls::DressingPlace + glm::vec3(0, 3.4f, -0.5f));
    hint->GetNode()->SetActive(false);
    stage->_environmentHint = hint->GetNode();
    stage->_emojiSprite = hint;
    stage->HintsDict[eEnvironments::College] = {"换上漂亮的衣服去上学吧！", "Emoji_College"};
    stage->HintsDict[eEnvironments::Cafe] = {"和朋友去咖啡馆！", "Emoji_Cafe"};
    // Environments that are not in the table get no entry in PopupsDict, so a reader of it must
    // allow for a missing key.
    for (const auto& [environment, lines] : DressingBubbles) {
        auto* bubbles = EnvironmentKit::AddBubbles(root, "Dressing Bubbles " + EnumName(environment), lines,
                                                   Dolls::DressingPlace + glm::vec3(-2.2f, 2.6f, -0.6f));
        stage->PopupsDict[environment] = bubbles->GetNode();
    }
    // The stage keeps the book's controller, not its node; the component is there because
    // BuildBook adds it before returning.
    stage->_wardrobeBookController = BuildBook(root)->GetComponent<WardrobeBookController>();
    return root;
}

}  // namespace

void Register() { engine::Templates::Register("StageDressing", BuildStage); }

}  // namespace DressingStages
