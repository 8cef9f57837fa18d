/*
 * Sells one furniture item, for coins or for a watched video. Init loads the price and kind from
 * the config and wires OnTap, which picks the payment path; both paths end in Purchase, which
 * writes the save and raises OnItemPurchased. The saved unlock flag, not a member, decides whether
 * an item is already bought, so it is checked before payment and again in Purchase. When coins are
 * short, ShowNoMoney animates a note and the save is left alone.
 */
#include "meta/dollhouse/DollHouseItemPurchaseButton.h"

#include <string>

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/shapes/Ease.h"
#include "framework/config/GameConfig.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "meta/dollhouse/DollhouseManager.h"
#include "meta/dollhouse/DollhouseUnlockable.h"
#include "shell/ad/AD.h"
#include "shell/config/GameTest.h"
#include "shell/stats/MyGameTj.h"

using engine::Handle;
using engine::Tween;
using TulvoSDK::PlayerPrefManager;

namespace {

bool SavedUnlocked(eRooms room, int item) {
    auto* prefs = PlayerPrefManager::Instance();
    if (!prefs) return false;
    auto it = prefs->RoomsDict.find(room);
    // An unknown room, a negative index and one past the saved list all count as not unlocked; the
    // tests before the size cast keep the lookup below in range.
    if (it == prefs->RoomsDict.end() || item < 0 || item >= static_cast<int>(it->second.RoomItems.size())) return false;
    return it->second.RoomItems[static_cast<size_t>(item)].IsUnlocked;
}

}  // namespace

void DollHouseItemPurchaseButton::Init(eRooms i_room, int i_item) {
    room = i_room;
    item = i_item;
    if (auto* button = _selfButton.Get()) {
        button->ResetState();
        button->Setup(engine::Bind(this, &DollHouseItemPurchaseButton::OnTap));
    }
    const auto* data = DollhouseUnlockable::Config(room, item);
    // Clamped at zero because OnTap passes the negated price as the coin change: a configured -50
    // would otherwise add 50 coins.
    _price = data ? std::max(0, data->Price) : 0;
    _isRV = data && data->IsRV;
    if (auto* text = _priceText.Get()) text->SetText(std::to_string(_price));
    bool ready = Kesh::AD::IsVideoReady(Kesh::AD::AdNames::skin, true);
    if (auto* badge = _RVBase.Get()) badge->SetActive(_isRV && ready);
    if (ready) {
        Kesh::MyGameTj::VideoShow(Kesh::AD::AdNames::skin);
        bool icon = Kesh::GameTest::IsVideoIconShow();
        Kesh::GameTest::MySetActive(rvicon.Get(), icon);
        Kesh::GameTest::MySetActive(weijiesuo.Get(), !icon);
    }
    if (auto* price = _priceBase.Get()) price->SetActive(!_isRV);
}

bool DollHouseItemPurchaseButton::Purchase(eRooms room, int item) {
    auto* prefs = PlayerPrefManager::Instance();
    if (!prefs || SavedUnlocked(room, item)) return false;
    // The result is judged by reading the flag back, so listeners hear only of purchases the save
    // really holds.
    prefs->UnlockRoomItem(room, item);
    if (!SavedUnlocked(room, item)) return false;  // outside the saved dollhouse: logged by the save
    OnItemPurchased.Raise(room, item);
    return true;
}

void DollHouseItemPurchaseButton::OnTap() {
    // The purchase is for what is chosen now; a later tab change does not move it to another item.
    auto* manager = DollhouseManager::Instance();
    eRooms tapRoom = manager ? manager->RoomType() : room;
    int tapItem = manager ? manager->ActiveTabIndex() : item;
    if (SavedUnlocked(tapRoom, tapItem)) return;  // a second tap after the first one bought it
    if (_isRV) {
        // One video at a time: the flag stays up until one of the three callbacks below clears it.
        if (videoPending) return;
        videoPending = true;
        Handle<DollHouseItemPurchaseButton> self(this);
        auto done = [self] {
            if (self) self->videoPending = false;
        };
        // Only the first callback grants the item; the other two just clear the flag. Purchase is
        // static and works on the captured room and item, so the reward still arrives if this
        // button is gone by then.
        Kesh::AD::OpenVideo(
            Kesh::AD::AdNames::skin,
            [tapRoom, tapItem, done] {
                done();
                Purchase(tapRoom, tapItem);
            },
            done, done);
        return;
    }
    auto* prefs = PlayerPrefManager::Instance();
    if (!prefs) return;
    // An exact match is enough: 300 coins buy an item priced 300.
    if (PlayerPrefManager::CoinsAmount() >= _price) {
        prefs->ForceUpdateCoins(-_price);
        Purchase(tapRoom, tapItem);
    } else {
        ShowNoMoney();
    }
}

void DollHouseItemPurchaseButton::ShowNoMoney() {
    auto* note = _noMoneyRect.Get();
    auto* config = TulvoSDK::GameConfig::Instance();
    if (!note || !config) return;
    note->GetNode()->SetActive(true);
    _noMoneyTween.Kill();
    // A repeated tap can catch the note halfway through its animation, so position and scale are
    // put back before the new run.
    if (auto* start = _noMoneyInitial.Get()) note->SetAnchoredPosition(start->AnchoredPosition());
    note->GetNode()->SetLocalScale(glm::vec3(1));
    // Read after the reset, so the move begins at the start marker. Without a target both ends are
    // equal and the note stays in place.
    glm::vec2 from = note->AnchoredPosition();
    glm::vec2 to = _noMoneyTarget ? _noMoneyTarget->AnchoredPosition() : from;
    Handle<engine::RectTransform> h(note);
    Handle<engine::Node> node(note->GetNode());
    const auto& appear = config->Tweens.DefaultAppearTween;
    const auto& disappear = config->Tweens.DefaultDisppearTween;
    _noMoneyTween = engine::Sequence::Create()
                        .Append(Tween::Float(0, 1, NoteMoveSeconds,
                                             [h, from, to](float t) {
                                                 // Straight-line blend: from y 100 to y 180, t = 0.25
                                                 // gives 120.
                                                 if (h) h->SetAnchoredPosition(from + (to - from) * t);
                                             })
                                    .SetEase(engine::Ease::OutSine))
                        .Join(Tween::ScaleTo(node, 1, appear.Duration).SetEase(appear.Ease))
                        .Append(Tween::ScaleTo(node, 0, disappear.Duration).SetEase(disappear.Ease))
                        .AppendCallback([node] {
                            if (node) node->SetActive(false);
                        });
}

void DollHouseItemPurchaseButton::OnDisable() {
    _noMoneyTween.Kill();
    // Killing the sequence also drops its last callback, which would have hidden the note, so it
    // is hidden here.
    if (auto* note = _noMoneyRect.Get()) note->GetNode()->SetActive(false);
}
