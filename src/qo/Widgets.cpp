/*
 * Gives widgets their common look, text and touch handling, to which the subclasses add a reaction
 * to clicks or a shape drawn on top. Text becomes a picture when it is set, so drawing only places
 * finished pictures. A touch raises an event for its phase, and its end on an enabled widget goes
 * on to the click steps.
 */
#include "qo/Widgets.h"

#include "qo/GlobalEventSet.h"
#include "qo/WidgetManager.h"

namespace qo {

using engine::Canvas;
using engine::Director;
using engine::Size;
using engine::TouchPhase;

Widget::Widget(const Style& style, bool touchEnabled) : style_(style), touchEnabled_(touchEnabled) {
    if (!style.image.empty()) image_ = Director::getSingletonPtr()->loadImage(style.image);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(image_ && style.size == Size() ? image_->size() : style.size);
}

std::string Widget::getParam(const std::string& name) const {
    const auto found = params_.find(name);
    return found == params_.end() ? "" : found->second;
}

void Widget::setText(const std::string& text) {
    if (text == text_) return;
    Director& director = *Director::getSingletonPtr();
    const std::string font = director.files().fullPath(WidgetManager::getSingletonPtr()->fontFor(style_));
    // The text is recorded only after rendering, so if rendering throws, setting the same text
    // again is not skipped as unchanged.
    change(textPicture_, director.host().renderText(text, font, style_.fontSize, style_.textColor));
    text_ = text;
    if (!image_ && style_.size == Size()) setContentSize(textPicture_->size());
}

bool Widget::onTouch(const engine::Touch& touch) {
    if (!touchEnabled_) return false;
    const auto raise = [this](std::string_view name) {
        GlobalEventSet::getSingletonPtr()->fireEvent(name, {this, *this});
    };
    if (touch.phase == TouchPhase::Began) raise(kWidgetTouchBegan);
    if (touch.phase == TouchPhase::Out) raise(kWidgetTouchLeaved);
    if (touch.phase == TouchPhase::Ended) raise(kWidgetTouchEnded);
    // The widget updates itself first, so listeners and the callback already see a checkbox's new
    // state.
    if (touch.phase == TouchPhase::Ended && enabled_) {
        clicked();
        raise(kWidgetClicked);
        // Runs a copy, so a callback may replace or clear onClick without destroying the function
        // being run.
        if (const auto callback = onClick) callback();
    }
    return true;
}

void Widget::draw(const Canvas& canvas) const {
    const engine::Rect content{{}, getContentSize()};
    if (style_.fill) canvas.fill(content, *style_.fill);
    if (image_) canvas.draw(*image_, content);
    if (textPicture_) {
        const Size size = textPicture_->size();
        const engine::Point centre = content.centre();
        canvas.draw(*textPicture_, {{centre.x - size.width / 2, centre.y - size.height / 2}, size});
    }
}

void Checkbox::draw(const Canvas& canvas) const {
    Widget::draw(canvas);
    // A box 40 high gets a mark of 20 by 20, starting 10 from the left and bottom edges.
    const float side = getContentSize().height / 2;
    if (checked_) canvas.fill({{side / 2, side / 2}, {side, side}}, style().accent);
}

void RadioButton::clicked() {
    if (const Node* parent = getParent()) {
        // This clears the clicked button too, so the check has to follow the loop. Plain
        // checkboxes among the siblings fail the cast and keep their state.
        for (const engine::NodePtr& sibling : parent->getChildren()) {
            if (auto* radio = dynamic_cast<RadioButton*>(sibling.get())) radio->setChecked(false);
        }
    }
    setChecked(true);
}

void StateContainer::setState(std::size_t childIndex) {
    // An index past the last child hides them all.
    for (std::size_t i = 0; i < getChildren().size(); ++i) getChildren()[i]->setVisible(i == childIndex);
}

void ProgressBar::draw(const Canvas& canvas) const {
    Widget::draw(canvas);
    // Drawn after the base, the bar covers whatever lies beneath it, text included. At progress
    // 0.25, a widget 200 wide gets a bar of 50.
    canvas.fill({{}, {getContentSize().width * progress_, getContentSize().height}}, style().accent);
}

}  // namespace qo
