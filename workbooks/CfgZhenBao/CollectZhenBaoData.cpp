/*
 * Fills the treasure table in two passes over five groups. The first pass adds a row for each
 * description, with its id, its item and zero attributes. The second goes back to groups 4 and 5
 * and gives their rows an attribute, caps and an effect, so it has to follow the first. Both
 * passes find a row through `treasureId`, with places counted from 1.
 */
#include "common/Workbook.h"
#include "rules/growth/Treasures.h"

namespace workbooks {
namespace {

using namespace rules::growth;

using Descriptions = std::vector<const char*>;

// The position in a list decides the treasure: the first text belongs to place 1. Inserting or
// reordering texts moves the later ones to other ids and items, while the effects in `write` stay
// with their places.
const Descriptions kBronzes{
    "上古青铜方鼎，四足雄浑，腹饰饕餮纹。相传为王室祭祀先祖所铸，是镇国的重器。",
    "青铜方尊，四角各踞一只卷角羊，羊首昂然。器身遍布云雷纹，铸造之精举世罕见。",
    "厚重的青铜圆鼎，内壁铸有长篇铭文，记载着天子对重臣的告诫，字迹至今清晰可辨。",
    "青铜编钟，大小相次悬于木架之上。每钟能发两音，轻轻一叩，余韵绕梁不绝。",
    "青铜古剑，剑身满饰菱形暗纹。深埋地下千年而不锈，出鞘之时依旧寒光逼人。",
    "青铜奔马，昂首嘶鸣，三足腾空。一蹄轻踏飞燕之背，仿佛随时都会绝尘而去。",
    "青铜神树，枝分三层，枝头立着神鸟。古人相信沿着它攀援而上，便能抵达天界。",
    "青铜面具，双目前凸，两耳如翼。传说戴上它的祭司，能够看见千里之外的景象。",
    "青铜方壶，壶顶莲瓣盛开，中立一只展翅仙鹤。双龙为耳，伏兽为足，灵动非凡。",
    "鎏金青铜宫灯，宫女跪坐执灯，神态安详。烟尘顺着衣袖没入体内，满室清净无染。",
    "错金青铜香炉，炉盖铸成重叠的仙山。焚香之时轻烟缭绕，山间走兽若隐若现。",
    "青铜虎符，剖为左右两半，君王与将帅各执其一。两半相合，方可调动千军万马。",
};

const Descriptions kJades{
    "墨绿玉龙，身躯蜷曲如新月，长鬣迎风飞扬。它是先民最早雕琢出的神龙形象之一。",
    "外方内圆的玉琮，四面刻有神人兽面纹。线条细如发丝，是古人用来礼敬大地的玉器。",
    "苍青玉璧，表面琢满饱满的谷纹。相传曾有君王愿以连城之地相换，终究未能如愿。",
    "白玉雕成的凤鸟，高冠长尾，回首欲飞。玉质温润如脂，曾是一位女将军的心爱之物。",
    "翠玉雕成的白菜，菜帮洁白，菜叶青翠。叶尖伏着两只小虫，触须根根分明。",
    "羊脂玉如意，首作灵芝，柄刻祥云。握在手中冬暖夏凉，寓意万事顺遂，吉祥安康。",
    "青玉雕成的辟邪神兽，昂首挺胸，肋生双翼。置于案头，可以镇守宅院，驱除不祥。",
    "白玉雕成的寒蝉，寥寥数刀便形神兼备。蝉饮清露而生，古人借它寄托高洁的志向。",
    "整块青玉雕成的山子，峰峦叠嶂，古木参天。万千民众开山治水的场面尽在其中。",
    "白玉雕成的舞人，长袖翻飞，纤腰轻折。虽历经千载岁月，舞姿依旧翩若惊鸿。",
    "青白玉雕成的角杯，一条夔龙盘绕杯身。斟入美酒之后，龙影便随着酒波缓缓游动。",
    "螭虎为钮的白玉宝玺，篆文端庄古朴。它曾在深宫之中代代相传，见证王朝的兴衰。",
};

const Descriptions kScrolls{
    "青绿山水长卷，峰峦起伏，江河浩渺。画师以宝石研成颜料，千年之后色泽依然如新。",
    "描绘京城繁华的长卷，虹桥上下舟车往来，商铺林立。展卷细看，似有叫卖之声入耳。",
    "描绘洛水女神的画卷，神女凌波而来，衣带飘举。岸上之人怅然凝望，久久不忍离去。",
    "水墨绘成的山居长卷，江水平缓，林木萧疏。此卷曾遭火焚而断为两截，令人扼腕。",
    "描绘豪门夜宴的画卷，宾客或听琵琶，或观歌舞。满堂欢笑之中，唯有主人神色落寞。",
    "绘有一群耕牛的画卷，或俯首食草，或回头舐舌。用笔厚重朴拙，神态各不相同。",
    "描绘宫廷仕女的画卷，佳人头簪鲜花，身披轻纱。她们在庭院里赏花戏鹤，悠然自得。",
    "气势雄伟的山水画轴，高峰迎面耸立，飞瀑直落深谷。山脚下一队商旅正缓缓走过。",
    "描绘群鹤的画卷，祥云笼罩宫门，仙鹤盘旋于碧空之上。时人都说这是天下太平的吉兆。",
    "白描绘成的神仙长卷，众仙列队徐行，前去朝见天尊。满纸衣袂飘动，仿佛有清风吹来。",
};

const Descriptions kImmortalTreasures{
    "太上仙师盛放金丹的紫金葫芦。只要唤出对方的名字，应声之人便会被收入其中。",
    "混沌初开时生于昆仑山后的芭蕉宝扇。轻轻一扇便起狂风，能够熄灭漫山的烈焰。",
    "金光灿灿的乾坤宝圈，大小随心变化。掷出时声如雷鸣，足以翻江倒海，震动龙宫。",
    "以晚霞织成的赤红仙绫，迎风舒展便能遮天蔽日。纵然被利刃斩断，也会自行复原。",
    "天王托在掌中的玲珑宝塔，金光万道，瑞气千条。再凶悍的妖魔也难逃它的镇压。",
    "羊脂白玉琢成的净瓶，能够装下一海之水。瓶中甘露洒落之处，枯木也会重新发芽。",
    "高悬于天门之上的照妖宝镜。无论妖邪如何变化，只要被镜光照到，都会现出原形。",
    "以龙筋与金丝编成的捆仙绳。念动咒语便自行飞出，越是挣扎，便捆得越紧。",
    "形如莲花的上古神灯，灯芯燃着不灭的仙火。唯有心怀仁善之人，才能发挥它的神力。",
    "深藏于东海海眼的定海神珠，放出五色毫光。有它镇守，四海便永无狂风巨浪。",
};

const Descriptions kPrimevalTreasures{
    "孕育于鸿蒙之中的混沌神钟。钟声一响，日月停转，山河万物都会随之静止。",
    "大禹治水时得自洛水神龟的天书。寥寥数点暗藏天地至理，参透它便能预知吉凶。",
    "创世之神用来劈开混沌的巨斧。一斧落下，清气上升为天，浊气下沉为地，万物始生。",
    "内藏一方天地的山河宝图，草木鸟兽无不俱全。踏入图中之人，从此再难寻到归路。",
    "神射手射落金乌时所用的彤弓。弓弦一震，风雷齐动，离弦之箭可以直上九霄。",
    "以神木与天蚕丝制成的太古瑶琴，曾引得凤凰来仪。琴声响起，百兽都会俯首静听。",
    "上古圣皇熬炼百草的药鼎，鼎壁浸透了灵药的清香。凡草投入其中，也能化作仙丹。",
    "以不周山的断峰炼成的翻天神印，祭起时遮蔽苍穹。神印落下，连金仙也不敢硬接。",
    "能够自行生长的息壤，取一撮撒下便长成山岭。上古的滔天洪水，也曾被它阻挡。",
    "炼石补天时留下的五彩神石，历经万劫而通灵。每逢天地动荡，它便会发出霞光。",
};

// Places run from 1, and a group may have no more than `kPlacesPerTreasureGroup` of them, or its
// ids would run into the next group's.
Int treasureId(Int group, Int place) {
    return group * kPlacesPerTreasureGroup + place;
}

// A treasure's item carries its group twice, then its place.
void addPieces(RowSheet<Treasure>& sheet, Int group, const Descriptions& descriptions) {
    // `step` counts from 0 for the list and `place` from 1 for the ids. Group 2, place 3 needs
    // item 126000000 + 202000 + 3 = 126202003. An empty list fails the export, because `range`
    // refuses to run from 1 to 0.
    for (const auto [step, place] : numbered(1, std::ssize(descriptions))) {
        sheet.add(treasureId(group, place), {.req_item_type = 126000000 + group * 101000 + place,
                                             .attr_type = {0},
                                             .max_attr_value = {0},
                                             .explain = descriptions[step]});
    }
}

struct Powers {
    // The cap before the factor of the attribute kind is applied.
    Int baseCap;
    Int wmdCap;
    // One effect for each place, in order; the length of this list decides how many treasures of
    // the group are edited.
    Ids effects;
};

// The five attribute kinds go round twice, and the last three have the higher cap.
void empower(RowSheet<Treasure>& sheet, Int group, const Powers& powers) {
    const std::pair<Int, Ratio> kinds[] = {{68, 1}, {69, 1}, {70, 1.3_r}, {71, 1.3_r}, {73, 1.3_r}};
    for (const auto [step, effect] : numbered(powers.effects)) {
        // The kinds repeat every five steps: place 8 is step 7, and 7 % 5 = 2 picks kind 70 with
        // the factor 1.3.
        const auto& [kind, capFactor] = kinds[step % std::size(kinds)];
        Treasure& treasure = sheet.edit(treasureId(group, step + 1));
        treasure.attr_type = {kind};
        // The product is an exact fraction, so only a real remainder is rounded up: 1875 * 1.3 =
        // 2437.5 becomes 2438, while 3750 * 1.3 stays 4875.
        treasure.max_attr_value = {(powers.baseCap * capFactor).ceiled()};
        treasure.max_wmd_value = powers.wmdCap;
        treasure.effect = effect;
    }
}

void write(RowSheet<Treasure>& sheet) {
    addPieces(sheet, 1, kBronzes);
    addPieces(sheet, 2, kJades);
    addPieces(sheet, 3, kScrolls);
    addPieces(sheet, 4, kImmortalTreasures);
    addPieces(sheet, 5, kPrimevalTreasures);
    empower(sheet, 4,
            {.baseCap = 1875,
             .wmdCap = 40,
             .effects = {77533, 77530, 77534, 77531, 77527, 77536, 77532, 77529, 77528, 77535}});
    empower(sheet, 5,
            {.baseCap = 3750,
             .wmdCap = 50,
             .effects = {77517, 77523, 77522, 77525, 77521, 77519, 77518, 77524, 77526, 77520}});
}

const Export kExport{CollectZhenBaoData, write};

}  // namespace
}  // namespace workbooks
