#include "CfgUser/SkinSets.h"

#include "CfgHorse/SkinCatalogue.h"

namespace workbooks::attributes {
namespace {

// Hit points, attack and defences go by the skin's colour; its other codes are the same for every skin.
void addSkin(AttributeSheet& sheet, const CatalogueSkin& skin) {
    const Keyed<Ratio> strengthByColor{{5, 0.3_r}, {6, 0.55_r}, {7, 1}, {8, 1.5_r}};
    addSeries(sheet, {.firstSet = skin.firstSet,
                      .levels = everyProfession(std::min<Int>(skin.levels, 10)),
                      .base = skinGrowth() * Ratio(22312609, 60) * strengthByColor.at(skin.color),
                      .proportions = combat({.hitPoints = 30, .defence = 0.5_r}),
                      .extras = {{{e7, e8, e9, e0}, polynomial({0, 450})},
                                 {{i1}, polynomial({1000, 2000}).then(5, polynomial({11000, 1000}))}}});
    addEvenSteps(sheet, skin.firstSet + 9, skin.firstSet + skin.levels - 1);
}

}  // namespace

void addSkinSets(AttributeSheet& sheet, Int tableNumber) {
    for (const CatalogueSkin& skin : skinCatalogue()) {
        if (tableNumberOf(skin.firstSet) == tableNumber) addSkin(sheet, skin);
    }
}

}  // namespace workbooks::attributes
