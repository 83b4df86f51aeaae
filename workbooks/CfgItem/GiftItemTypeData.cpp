/*
 * Fills the gift box table with the items and amounts that each box id holds. Most item lists are
 * composed from family, slots and tier, and the rest name their ids directly. Each function writes
 * through the BoxSheet it is given, and that sheet stamps its kind on the box. The kind of a box
 * therefore follows from the function that adds it, so moving a line to another function can
 * change how the box is opened.
 */
#include "CfgItem/BoxSheet.h"

namespace workbooks::boxes {
namespace {

/// Collectibles are numbered within their slot, and the profession digit holds their rank.
Ids collectibles(Int family, const Ids& slots, Int rank, Int perSlot) {
    Ids pieces;
    // The pieces of a slot stay together: slots 10 and 11 with five pieces each give five ids of
    // slot 10, then five of slot 11.
    for (const Int slot : slots) {
        for (const Int number : range(1, perSlot)) pieces.push_back(itemId({family, slot, rank, number}));
    }
    return pieces;
}

/// Five looks, of which one box gives any and another the one chosen.
Ids fiveLooks() {
    // Kept in one place because boxes 60021085 and 60021089 must offer the same looks.
    return {60201044, 60202048, 60091018, 60320034, 60340028};
}

// Series whose boxes hold the same slots tier after tier.
void addTieredSets(BoxSheet& sheet) {
    // Each box is ten tiers above the one before: tier 10 in 60017001, tier 20 in 60017002.
    sheet.addRising(60017001, 60017010, plainPieces(50, range(1, 6), 10), 10 * kGradesPerTier);
    // Without a rise of its own a series goes up one tier per box, here from tier 1 to tier 10.
    sheet.addRising(60017801, 60017810, plainPieces(102, range(1, 4), 1));
    // The last argument is the tier of the first box only. These eleven boxes run from tier 5 to
    // tier 15.
    sheet.addRising(60017905, 60017915, plainPieces(103, range(1, 4), 5));
    sheet.addRising(60301001, 60301004, plainPieces(31, range(1, 6), 3));
    sheet.addRising(60302001, 60302004, plainPieces(32, range(1, 6), 3));
    // The four sets of family 113 take a run of eight slots each, with three boxes for the tiers 4
    // to 6.
    sheet.addRising(60306001, 60306003, plainPieces(113, range(11, 18), 4));
    sheet.addRising(60306021, 60306023, plainPieces(113, range(21, 28), 4));
    sheet.addRising(60306031, 60306033, plainPieces(113, range(31, 38), 4));
    sheet.addRising(60306041, 60306043, plainPieces(113, range(41, 48), 4));
    sheet.addRising(60390210, 60390220, suitPieces(8, range(1, 12), 5));
    sheet.addRising(60390501, 60390515, suitPieces(15, range(1, 5), 1));
    sheet.addRising(60390601, 60390615, suitPieces(12, range(1, 5), 1));
    sheet.addRising(60390701, 60390703, plainPieces(80, range(1, 5), 40), 10 * kGradesPerTier);
    sheet.addRising(60390711, 60390713, plainPieces(81, range(1, 5), 40), 10 * kGradesPerTier);
    sheet.addRising(60390721, 60390723, plainPieces(82, range(1, 5), 40), 10 * kGradesPerTier);
    // These two boxes mix the three families that the runs above keep apart, at the tiers 50 and
    // 60.
    sheet.addRising(60390724, 60390725, acrossFamilies({80, 81, 82}, range(1, 5), 50), 10 * kGradesPerTier);
    sheet.addRising(60400101, 60400106, plainPieces(4, range(1, 5), 1));
    sheet.addRising(60430014, 60430020, suitPieces(23, range(1, 8), 4));

    // Family 110 rises a single grade at a time, and only some of its slots have the digit 1.
    sheet.addRising(60300601, 60300606,
                    join({collectibles(110, range(1, 5), 1, 1), collectibles(110, {6, 7}, 0, 1),
                          collectibles(110, range(8, 10), 1, 1), collectibles(110, range(11, 15), 0, 1)}),
                    1);
}

// Boxes with some slots of one tier, by family.
void addSingleSets(BoxSheet& sheet) {
    sheet.add(60390102, suitPieces(2, {3, 4, 5, 6, 8, 9}, 1));
    sheet.add(60390103, suitPieces(2, {4, 5, 6, 8, 9}, 1));
    sheet.add(60628001, join({{2011010, 2021011}, suitPieces(2, {9, 4, 6, 5}, 1)}));

    sheet.add(60390002, plainPieces(4, range(1, 4), 1));
    sheet.add(60390014, plainPieces(4, range(1, 5), 3));
    sheet.add(60390015, plainPieces(4, range(1, 5), 2));
    sheet.add(60390101, plainPieces(4, {4, 5, 2}, 1));

    sheet.add(60016507, suitPieces(9, {3, 5, 6, 8, 9}, 1));
    sheet.add(60410301, suitPieces(9, {4, 8, 9}, 1));
    sheet.add(60410302, suitPieces(9, {3, 5, 6}, 1));
    sheet.add(60430004, suitPieces(9, {3, 4, 5, 6, 8, 9}, 1));

    sheet.add(60390003, suitPieces(11, {3, 6, 5}, 1));
    sheet.add(60390004, suitPieces(11, {4, 8, 9}, 1));
    // Two box ids with the same content.
    for (const Int box : {60650002, 60710001}) sheet.add(box, suitPieces(11, {3, 5, 6, 8, 9, 4}, 1));

    sheet.add(60390005, plainPieces(27, range(1, 4), 1));
    sheet.add(60390006, plainPieces(28, range(1, 4), 1));
    sheet.add(60440002, suitPieces(30, {9, 7, 5, 3}, 1));
    sheet.add(60440003, suitPieces(30, {10, 8, 6, 4}, 1));

    sheet.add(60610605, acrossFamilies({31, 32}, range(1, 6), 5));
    sheet.add(60610615, acrossFamilies({33, 34}, range(1, 6), 5));
    sheet.add(60016525, plainPieces(34, range(1, 6), 5));

    sheet.add(60690004, plainPieces(41, range(3, 8), 1));
    sheet.add(60690012, plainPieces(42, range(3, 8), 1));
    sheet.add(60017305, plainPieces(43, {2, 3, 5, 6}, 1));

    // Three boxes share out the twelve slots in groups of four, and the fourth box holds them all.
    sheet.add(60017301, plainPieces(57, range(1, 4), 1));
    sheet.add(60017302, plainPieces(57, range(5, 8), 1));
    sheet.add(60017303, plainPieces(57, range(9, 12), 1));
    sheet.add(60017304, plainPieces(57, range(1, 12), 1));

    // The step starts at 0, so family 80 fills 60390731 and family 82 fills 60390733.
    for (const auto [step, family] : numbered(80, 82)) {
        sheet.add(60390731 + step, plainPieces(family, {1, 3, 4, 5}, 60));
    }

    // Each family fills one box in each of three runs of ids, which divide its ten slots. Family
    // 91 goes to 60627001, 60627011 and 60627021, family 94 to the box three further on in each
    // run.
    for (const auto [step, family] : numbered(91, 94)) {
        sheet.add(60627001 + step, plainPieces(family, range(7, 10), 1));
        sheet.add(60627011 + step, plainPieces(family, {1, 2}, 1));
        sheet.add(60627021 + step, plainPieces(family, range(3, 6), 1));
    }
    sheet.add(60610610, join({{104010010}, acrossFamilies({91, 92}, {1, 2}, 1)}));
    sheet.add(60610620, acrossFamilies({104, 91, 92, 93, 94}, {1, 2}, 1));

    sheet.add(60610603, plainPieces(106, range(1, 5), 1));
    sheet.add(60610604, plainPieces(107, range(1, 5), 1));
    sheet.add(60690008, suitPieces(109, range(3, 10), 1));
    sheet.add(60016529, plainPieces(113, range(11, 18), 5));
    sheet.add(60016530, plainPieces(113, range(21, 28), 5));

    // Here the family moves the id by ten and the group of slots sets the last digit: family 118
    // fills 60631011 to 60631013, family 121 fills 60631041 to 60631043.
    for (const auto [step, family] : numbered(118, 121)) {
        sheet.add(60631011 + 10 * step, plainPieces(family, {1, 2}, 1));
        sheet.add(60631012 + 10 * step, plainPieces(family, range(7, 10), 1));
        sheet.add(60631013 + 10 * step, plainPieces(family, range(3, 6), 1));
    }
    // The order of this list decides the box ids. Family 121 comes before 120, so it gets 60730013
    // and family 120 gets 60730014.
    for (const auto [step, family] : numbered({118, 119, 121, 120})) {
        sheet.add(60730011 + step, plainPieces(family, range(3, 10), 1));
    }

    // Family 122 comes in pairs of slots from 1 to 8, and 60610611 and 60610618 each combine two
    // of the pairs.
    sheet.add(60610601, plainPieces(122, {3, 4}, 1));
    sheet.add(60610602, plainPieces(122, {1, 2}, 1));
    sheet.add(60610611, plainPieces(122, range(1, 4), 1));
    sheet.add(60610616, plainPieces(122, {7, 8}, 1));
    sheet.add(60610617, plainPieces(122, {5, 6}, 1));
    sheet.add(60610618, plainPieces(122, range(5, 8), 1));
    sheet.add(60690010, suitPieces(124, range(3, 10), 1));
}

// The ring, in one of several tiers.
void addRings(BoxSheet& sheet) {
    const auto rings = [](Int firstTier, Int lastTier) {
        // Pieces of one slot lie kGradesPerTier apart from tier to tier, so stepping between two
        // of them gives one ring per tier. Tiers 3 to 6 give four rings.
        return range(plainPiece(4, 1, firstTier), plainPiece(4, 1, lastTier), kGradesPerTier);
    };
    sheet.add(60390111, rings(3, 6));
    for (const Int box : range(60390112, 60390115)) sheet.add(box, rings(3, 5));
    for (const Int box : {60390116, 60390117}) sheet.add(box, rings(4, 7));
}

void addCollections(BoxSheet& sheet) {
    // The rank rises by one from box to box, while the slots and the pieces per slot are set for
    // each. This box holds 5 slots of 4 pieces, so 20 in all.
    sheet.add(60300101, collectibles(3, range(1, 5), 1, 4));
    sheet.add(60300102, collectibles(3, range(6, 9), 2, 5));
    // Slot 24 lies outside the run but shares its rank.
    sheet.add(60300103, collectibles(3, {10, 11, 12, 13, 24}, 3, 5));
    sheet.add(60300104, collectibles(3, range(14, 18), 4, 6));
    sheet.add(60300105, collectibles(3, range(19, 23), 5, 6));

    // Both ends of a range are included, so this box holds twelve items.
    sheet.add(60360007, range(60360301, 60360312));
    sheet.add(60360008, range(60360501, 60360508));
    sheet.add(60360010, range(60360401, 60360412));

    // The five groups of the treasure collection.
    for (const Int group : range(1, 5)) {
        // The group sets the box, the slot and the rank: group 3 fills 60750013 with ten pieces of
        // slot 30 at rank 3. The first two groups have twelve pieces.
        sheet.add(60750010 + group, collectibles(126, {10 * group}, group, group <= 2 ? 12 : 10));
    }
    // Has to follow the loop, because it edits the boxes written there for groups 4 and 5.
    sheet.showParameter(60750014, 20);
    sheet.showParameter(60750015, 30);
}

// A prize with luck, and otherwise a heap of material.
void addGambles(BoxSheet& sheet) {
    // The two prizes have a count of 1, and the material takes five entries that differ only in
    // their count.
    sheet.addEntries(60016504, oneEach({9011010, 9021011}) + amounts(60032004, {30, 20, 15, 10, 5}));
    // A single entry of 40 material stands beside eight pieces, one for each slot from 3 to 10.
    sheet.addEntries(60629001, amounts(60056013, {40}) + oneEach(plainPieces(91, range(3, 10), 1)));
    sheet.addEntries(60629002, amounts(60056023, {40}) + oneEach(plainPieces(92, range(3, 10), 1)));

    // These four boxes end at 60390304, right before the run of the next loop. A fifth material
    // here would reach 60390305, which that loop writes too.
    for (const auto [step, material] : numbered({60032003, 60036004, 60036003, 60032002})) {
        sheet.addEntries(60390301 + step, oneEach({60203016}) + amounts(material, {3, 5, 8, 10}));
    }
    for (const auto [step, material] : numbered({60032003, 60036004, 60036003})) {
        sheet.addEntries(60390305 + step, oneEach({60203016}) + amounts(material, {10, 15, 20, 25}));
    }

    // The sizes of the material heaps, shared by the boxes below. Each number becomes an entry of
    // its own.
    const Ids small{30, 50, 80, 100};
    const Ids medium{50, 80, 100, 150};
    const Ids large{150, 200, 250, 300};

    // Several boxes reuse these pieces with another size of heap.
    const Entries family28 = oneEach(plainPieces(28, range(1, 4), 1));
    const Entries family30 = oneEach(suitPieces(30, {5, 6, 9, 10}, 1));
    const Entries family37 = oneEach(suitPieces(37, {5, 6, 9, 10}, 1));
    // Both boxes get four heaps followed by four pieces, eight entries in all.
    for (const Int box : {60610111, 60650003}) sheet.addEntries(box, amounts(60036004, small) + family28);
    for (const Int box : {60610112, 60650004}) sheet.addEntries(box, amounts(60036703, small) + family30);
    sheet.addEntries(60650005, amounts(60036713, small) + family37);
    sheet.addEntries(60710002, amounts(60036004, medium) + family28);
    sheet.addEntries(60710003, amounts(60036703, medium) + family30);
    sheet.addEntries(60710004, amounts(60036713, medium) + family37);
    sheet.addEntries(60710005, amounts(60036723, medium) + oneEach(suitPieces(59, range(3, 6), 1)));
    sheet.addEntries(60610143, amounts(60036741, medium) + oneEach(suitPieces(101, range(7, 10), 1)));

    // Families 31 to 34 have a material each.
    for (const auto [step, box] : numbered({60650006, 60650007, 60610141, 60610142})) {
        const Int family = 31 + step;
        // Six slots at two tiers make twelve pieces, to which the four heaps are added.
        const Ids pieces = join({plainPieces(family, range(1, 6), 5), plainPieces(family, range(1, 6), 6)});
        sheet.addEntries(box, amounts(60372001 + step, large) + oneEach(pieces));
    }

    // So have the four sets of family 113, whose slots are 11 to 18, 21 to 28 and so on.
    for (const auto [step, set] : numbered({1, 2, 4, 3})) {
        const Ids slots = range(10 * set + 1, 10 * set + 8);
        const Ids pieces = join({plainPieces(113, slots, 6), plainPieces(113, slots, 5)});
        sheet.addEntries(60730001 + step, oneEach(pieces) + amounts(60373000 + set, large));
    }
}

void addLuckyBags(BoxSheet& sheet) {
    // One resource in six entries, so the entries differ in the amount alone.
    sheet.addEntries(60370001, amounts(kGold, {8888, 6666, 5555, 3333, 2222, 1111}));
    sheet.addEntries(60610204, amounts(kBoundDiamonds, {1314, 1573, 1920, 2099, 3344, 5200, 9999}));
    sheet.addEntries(60650017, amounts(kBoundDiamonds, {588, 688, 888, 998, 1888, 2888}));

    // Four items with two possible counts each and five single items make thirteen entries.
    sheet.addEntries(60016533, amounts(60013001, {5, 8}) + amounts(60013002, {1, 2}) +
                                   amounts(60012005, {1, 2}) + amounts(60015051, {1, 2}) +
                                   oneEach({60015052, 60015054, 60021050, 60021064, 60021093}));

    sheet.add(60021085, fiveLooks());
    sheet.add(60760003, range(60202072, 60202074));
    sheet.add(60760004, {60202050, 60201045, 60091019, 60320035, 60340029});
}

// The boxes that give everything they hold.
void addPacks(BoxSheet& sheet) {
    // Slots 6 and 9 may come as a pair.
    const Ids withPairs{3, 6, 6, 8, 9, 9};
    // A slot named twice puts its piece into two entries of 1, not into one entry of 2.
    sheet.add(60190713, suitPieces(1, {3, 6, 6, 8}, 84));
    sheet.add(60190716, suitPieces(1, withPairs, 90));
    sheet.add(60191501, suitPieces(1, {3, 4, 5, 6, 6, 8, 9, 9}, 74));
    // The tiers 2, 4 and 8 go to three consecutive boxes, so the id does not tell the tier.
    for (const auto [step, tier] : numbered({2, 4, 8})) {
        sheet.add(60190751 + step, suitPieces(1, withPairs, tier));
    }
    // The tiers are in no order: 60192001 holds tier 84, 60192003 tier 76 and 60192005 tier 90.
    // Sorting the list would exchange the contents of the boxes.
    for (const auto [step, tier] : numbered({84, 80, 76, 78, 90})) {
        sheet.add(60192001 + step, suitPieces(1, {3, 4, 5, 6, 8, 9}, tier));
    }

    // Boxes with the whole of one slot. This one gives all six pieces of slot 14, which 60300104
    // holds among those of four other slots.
    sheet.add(60300111, collectibles(3, {14}, 4, 6));
    sheet.add(60300112, collectibles(3, {10}, 3, 5));
    for (const Int box : {60300113, 60390011}) sheet.add(box, collectibles(3, {8}, 2, 5));
    sheet.add(60300114, collectibles(3, {9}, 2, 5));

    // Each box holds six consecutive ids. The starts are listed because they skip 60322071 and so
    // are not evenly spaced.
    for (const auto [step, first] : numbered({60322021, 60322031, 60322041, 60322051, 60322061, 60322081})) {
        sheet.add(60017201 + step, range(first, first + 5));
    }

    sheet.add(60021083, {60015061});
    // Three sizes of one pack, with the same four items in growing amounts. Item 60360007 is
    // itself a box, written in addCollections.
    sheet.addEntries(60021086, {{60032101, 3}, {60360007, 1}, {60021050, 1}, {60012004, 3}});
    sheet.addEntries(60021087, {{60032101, 5}, {60360007, 1}, {60021050, 1}, {60012004, 5}});
    sheet.addEntries(60021088, {{60032101, 8}, {60360007, 1}, {60021050, 2}, {60012004, 6}});

    // Three box ids with the same content.
    for (const Int box : range(60370002, 60370004)) {
        sheet.addEntries(box, {{kBoundDiamonds, 200}, {60012004, 1}});
    }
    // The amounts fall as the id rises, from 583 in 60380001 to 350 in 60380003.
    for (const auto [step, amount] : numbered({583, 467, 350})) {
        sheet.addEntries(60380001 + step, {{kHonour, amount}});
    }
    sheet.addEntries(
        60610144,
        {{60203061, 1}, {kBoundDiamonds, 3000}, {60032005, 30}, {60021039, 3}, {60021065, 3}, {60012005, 5}});
}

void addChoices(BoxSheet& sheet) {
    sheet.add(60480401, suitPieces(2, {9, 6, 4, 5}, 1));
    sheet.add(60610406, suitPieces(2, {4, 5, 6, 9}, 1));
    sheet.add(60480402, {2011010, 42010010});
    sheet.add(60480403, {2021011, 41020011});
    for (const Int box : {60610402, 60650057}) sheet.add(box, {2011010, 2021011});

    sheet.add(60480201, {13080010, 13100010, 60204001});
    sheet.add(60480202, {13010010, 60204002});
    // The first two pieces come singly and the other four in twos, so the counts are written out.
    sheet.addEntries(
        60650001, {{13010010, 1}, {13020010, 1}, {13070010, 2}, {13080010, 2}, {13090010, 2}, {13100010, 2}});

    // Families 31 to 34 at tier 6, one box each, matched to the listed ids by position.
    for (const auto [step, box] : numbered({60610606, 60610608, 60610612, 60610614})) {
        sheet.add(box, plainPieces(31 + step, range(1, 6), 6));
    }
    sheet.add(60610607, plainPieces(91, {1, 2}, 1));
    sheet.add(60610609, plainPieces(92, {1, 2}, 1));
    // Two slots from each of four families, so eight pieces to choose from.
    sheet.add(60610613, acrossFamilies(range(91, 94), {1, 2}, 1));
    sheet.add(60610619, plainPieces(104, {1, 2}, 1));

    sheet.addEntries(60480305, {{60020003, 10}, {60020004, 20}});
    // The first item is itself a box, the one with the slots 14 to 18 from addCollections.
    sheet.add(60480511, {60300104, 103020070});

    sheet.add(60021089, fiveLooks());
    sheet.add(60610314, {60202050, 60201045, 60204011, 60091021});
    sheet.add(60610405, {60320021, 60340023, 60202028, 60201028});
    sheet.add(60650072, {60201033, 60202033, 60202032, 60204007});
    sheet.add(60650085, {60320030, 60202044, 60091017, 60204009});
    sheet.add(60710034, {60201011, 60320002, 60202009, 60201020, 60202018});
    sheet.add(60710035, {60201014, 60201011, 60202009, 60201020, 60202018});
    // The looks of 60710035 with one more put in front.
    sheet.add(60710036, {60340012, 60201014, 60201011, 60202009, 60201020, 60202018});
    sheet.add(60710060, {60091017, 60201044, 60202048, 60204010});
}

void write(RowSheet<GiftBox>& rows) {
    // The three BoxSheets write into the same rows, so a box id belongs to one kind only and must
    // not be used again under another.
    BoxSheet random(rows, BoxKind::Random);
    addTieredSets(random);
    addSingleSets(random);
    addRings(random);
    addCollections(random);
    addGambles(random);
    addLuckyBags(random);

    BoxSheet everything(rows, BoxKind::Everything);
    addPacks(everything);

    BoxSheet choice(rows, BoxKind::Choice);
    addChoices(choice);
}

const Export kExport{GiftItemTypeData, write};

}  // namespace
}  // namespace workbooks::boxes
