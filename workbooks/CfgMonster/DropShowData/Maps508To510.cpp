/*
 * Fills three maps whose monsters mostly show pieces of a suit between a lead item and some
 * extras. Map 508 is driven by a table of packs, where each tier listed becomes one monster. Maps
 * 509 and 510 are small enough to be written out directly. Every record here has a rate of 0.
 */
#include "CfgMonster/DropShowData/Series.h"

namespace workbooks::drops {
namespace {

/// The monsters come in packs by the tens of their serial: a suit a pack, a tier a monster.
void addMap508(DropSheet& sheet) {
    // The lead opens the item list and the others close it; an empty `others` adds nothing. First
    // serials are ten apart, so a pack with more than ten tiers would run into the next one.
    struct Pack {
        Int firstSerial;
        Int lead;
        Int family;
        Ids slots;
        Ids tiers;
        Ids others;
    };
    // clang-format off
    const std::vector<Pack> packs{
        { 1, 60340001,  15, {1, 2},    {5, 7},    {60036004}},
        {11, 60320009,  12, {1, 2},    {8, 11},   {60036003}},
        {21, 60320009,  12, {1, 2},    {5, 7},    {60036003}},
        {31, 60340011,  15, {1, 2},    {8, 11},   {60036004}},
        {41, 60323005,  36, {1},       {3, 4},    {60036802, 60036713}},
        {51, 60207005,  58, {1, 2},    {5, 7},    {60036723}},
        {61, 60209003, 100, {1, 2, 3}, {5, 7},    {}},
        {71, 60216002, 108, {1, 2, 3}, {5, 7, 9}, {}},
        {81, 60230001, 123, {1, 2, 7}, {5, 7, 9}, {}},
    };
    // clang-format on
    for (const Pack& pack : packs) {
        // Pack 11 gives serial 11 tier 8 and serial 12 tier 11, both with slots 1 and 2 of family
        // 12.
        for (const auto [step, tier] : numbered(pack.tiers)) {
            sheet.add(508, {pack.firstSerial + step},
                      {.drop_show_item =
                           join({{pack.lead}, suitPieces(pack.family, pack.slots, tier), pack.others}),
                       .drop_rate = 0});
        }
    }
}

}  // namespace

void addMaps508To510(DropSheet& sheet) {
    addMap508(sheet);

    sheet.add(509, {1}, {.drop_show_item = {11031010, ring(3), 4020030, 60032002}, .drop_rate = 0});

    // Serial 1 gets tier 3 and serial 2 gets tier 5, in both suits.
    for (const auto [step, tier] : numbered({3, 5})) {
        sheet.add(510, {1 + step},
                  {.drop_show_item = {60340004, suitPiece(15, 1, tier), suitPiece(26, 1, tier), 60036004},
                   .drop_rate = 0});
    }
}

}  // namespace workbooks::drops
