/*
 * Clicks on widgets in a running game and checks their state, which widget gets a touch, the font
 * they draw with, and the messages for faults in a style file. Widgets are placed on the top layer
 * at a height of 100, so a test clicks one by giving the x that it passed to widgetAt.
 */
#include "support/Client.h"

namespace qo {
namespace {

using support::FailsWith;

class Widgets : public support::ClientTest {
protected:
    void SetUp() override { bootToGame(); }

    // Makes a widget of 40 by 40 at the given x. Neighbours 100 apart therefore do not overlap.
    template <class Type>
    std::shared_ptr<Type> widgetAt(float x) {
        const auto widget = onTop(std::make_shared<Type>(Style{.size = {40, 40}}));
        widget->setPosition({x, 100});
        return widget;
    }
};

TEST_F(Widgets, ClicksCheckBoxesAndChooseAmongRadioButtons) {
    const auto box = widgetAt<Checkbox>(100);
    const auto first = widgetAt<RadioButton>(200);
    const auto second = widgetAt<RadioButton>(300);
    // The last radio button is clicked twice, which must leave it chosen and not switch it off.
    for (const float x : {100, 200, 300, 300}) click({x, 100});
    EXPECT_TRUE(box->isChecked());
    EXPECT_FALSE(first->isChecked());
    EXPECT_TRUE(second->isChecked());

    box->setEnabled(false);
    click({100, 100});
    // Had the disabled box taken the click, it would now be unchecked.
    EXPECT_TRUE(box->isChecked());
}

TEST_F(Widgets, ATouchPassesThroughLabelsAndHiddenStates) {
    int clicks = 0;
    const auto container = widgetAt<StateContainer>(100);
    container->onClick = [&] { ++clicks; };
    const auto label = std::make_shared<Label>(Style{.size = {100, 100}});
    container->addChild(label);
    container->addChild(std::make_shared<Button>(Style{.size = {100, 100}}));

    // The button was added last and takes this click, so the container's own handler stays silent.
    click({100, 100});
    EXPECT_EQ(clicks, 0);
    // State 0 selects the label. A label lets touches through, and so does the hidden button, so
    // the next click reaches the container.
    container->setState(0);
    click({100, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, EveryWidgetDrawsInTheDefaultFont) {
    // The style asks for another font, yet the text has to be drawn in the default one.
    Label(Style{.font = "fonts/other.TTF"}).setText("字");
    EXPECT_THAT(host.lastFont, testing::EndsWith("fonts/default.TTF"));
}

TEST_F(Widgets, AFaultInTheResourceFileIsNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"styles": {"A": {"fill": "red"}}})", "bad.config: \"red\" is not a colour"},
        {R"({"styles": {"A": {"image": "none.png"}}})", "bad.config: none.png is missing"},
        {R"({"styles": {"A": {"colour": 1}}})", "no property \"colour\""},
        {"[", "bad.config: "}};
    for (const auto& [text, message] : cases) {
        // Each round overwrites the same file, which the manager then finds in the package folder
        // by its bare name.
        host.writable.write("package/bad.config", text);
        EXPECT_THAT([] { WidgetManager::getSingletonPtr()->loadUIResourceConfig("bad.config"); },
                    FailsWith(message));
    }
}

}  // namespace
}  // namespace qo
