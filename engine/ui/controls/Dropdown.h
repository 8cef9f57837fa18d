#pragma once
// A button that shows its chosen option and, when clicked, opens a list of all options over every
// canvas; a click on an option chooses it and closes the list, a click anywhere else closes it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/controls/Selectable.h"

namespace engine {

class Node;
class Sprite;
class Text;
class Image;

class Dropdown : public Selectable {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    // Options
    const std::vector<OptionData>& Options() const { return options; }
    void SetOptions(std::vector<OptionData> value);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(std::vector<OptionData> more);
    void ClearOptions();  // the value becomes 0

    // Value: the chosen option's index, clamped to the options
    int Value() const { return value; }
    void SetValue(int v);  // raises OnValueChanged on change
    void SetValueWithoutNotify(int v);
    Event<int> OnValueChanged;
    void RefreshShownValue();  // the caption shows the chosen option

    // Wiring
    Text* CaptionText() const { return captionText.Get(); }
    void SetCaptionText(Text* text);
    Image* CaptionImage() const { return captionImage.Get(); }
    void SetCaptionImage(Image* image);
    float ItemHeight() const { return itemHeight; }  // canvas units per row of the open list
    void SetItemHeight(float v) { itemHeight = v; }

    // The list
    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list); }
    Node* ListNode() const { return list.Get(); }  // "Dropdown List" while open; its items are "Item <i>: <text>"

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnDisable() override;  // closes the list

private:
    void Choose(int index);
    std::vector<OptionData> options;
    int value = 0;
    Handle<Text> captionText;
    Handle<Image> captionImage;
    float itemHeight = 80;
    Handle<Node> list;
    Handle<Node> blocker;
};

}  // namespace engine
