#pragma once

#include <string>

#include "rules/activities/Money.h"
#include "rules/activities/Records.h"
#include "rules/common/ServerAge.h"

// A festival is a large activity with a window of its own. The server says on which days it runs.
namespace rules::festival {

/// A side of 0 adapts.
struct Size {
    Int width = 0;
    Int height = 0;

    TABLE_TUPLE(Size, width, height);
};

struct Offset {
    Int x = 0;
    Int y = 0;

    TABLE_TUPLE(Offset, x, y);
};

/// A piece of the window. What it does not set stays as the window has it.
struct ResourceTriple {
    std::optional<std::string> image;
    std::optional<Size> size;
    std::optional<Offset> offset;

    TABLE_TUPLE(ResourceTriple, image, size, offset);
};

struct Pack {
    /// The recharge tier, within the sub-activity's recharge type.
    Int charge_idx = 0;
    /// Purchases by one player during the festival.
    Int limit = 1;
    Int price = 0;
    activities::Rewards award;

    TABLE_RECORD(Pack, charge_idx, limit, price, award);
};

/// By row.
using Packs = Keyed<Pack>;

enum class SubActivityType : Int { GroupPurchase = 36 };

struct SubActivity {
    SubActivityType type{};
    std::string name;
    /// By paragraph.
    std::vector<std::string> des;
    /// The festival day on which it opens; 0 is with the festival.
    Int start_day = 0;
    /// The number of days that it stays open; 0 is as long as the festival.
    Int open_day = 0;
    ResourceTriple icon;
    Int RechargeTypeID = 0;
    /// By stage index: 1 is for `kFirstStageMergeCount`, and each further one for one merge more.
    Keyed<Packs> stageConf;

    TABLE_RECORD(SubActivity, type, name, des, start_day, open_day, icon, RechargeTypeID, stageConf);
};

inline constexpr Int kFirstStageMergeCount = 4;

struct Festival {
    std::string icon;
    ResourceTriple main_bg_top;
    ResourceTriple bg;
    ResourceTriple title;
    ResourceTriple tab_icon;
    ResourceTriple tab_lab;
    ResourceTriple tab_bg;
    ResourceTriple btn_close;
    Int open_level = 0;
    Int content_x = 0;
    Int content_y = 0;
    std::vector<SubActivity> modules;

    TABLE_RECORD(Festival, icon, main_bg_top, bg, title, tab_icon, tab_lab, tab_bg, btn_close, open_level,
                 content_x, content_y, modules);
};

/// Holds the one festival, under its id.
inline constexpr table::HandWritten<Keyed<Festival>> Festival13{"Festival13"};

/// `defaults` with whatever `piece` sets.
ResourceTriple withDefaults(const ResourceTriple& piece, ResourceTriple defaults);

/// By the character's level.
bool opensFor(const Festival& festival, Int level);

/// Festival days, from 1, both included.
struct FestivalDays {
    Int first = 0;
    Int last = 0;

    bool operator==(const FestivalDays&) const = default;
};

/// When the sub-activity is open in a festival of `festivalLength` days, which it never outlasts. None if the
/// festival ends before it opens.
std::optional<FestivalDays> openingDays(const SubActivity& activity, Int festivalLength);

/// The sub-activities that are open on `day` of the festival, in tab order.
std::vector<const SubActivity*> openSubActivities(const Festival& festival, Int day, Int festivalLength);

/// The packs on sale on the server, or null before the first stage's merge. The last stage also serves all
/// later merges.
const Packs* packsFor(const SubActivity& activity, ServerAge age);

/// The server's recharge offer through which a pack is bought.
struct RechargeOffer {
    Int type = 0;
    Int tier = 0;

    bool operator==(const RechargeOffer&) const = default;
};

RechargeOffer offerOf(const SubActivity& activity, const Pack& pack);

std::optional<activities::Refusal> packRefusal(const Pack& pack, Int timesBought);

}  // namespace rules::festival
