#pragma once

#include <variant>

#include "rules/activities/CelebrationWheel.h"
#include "rules/activities/HubSections.h"
#include "rules/activities/Investment.h"
#include "rules/activities/LoginGift.h"
#include "rules/activities/MergeSections.h"
#include "rules/activities/SevenDayRecharge.h"
#include "rules/activities/Times.h"
#include "rules/activities/TokenExchange.h"

// A week bundle holds the panels of one week after the opening or after a merge, as numbered sections.
namespace rules::activities {

/// When a section is in force, and where it shows.
struct SectionHead {
    /// The bundle's, if not given.
    std::optional<DayCount> time_type;
    /// Panels of the activity window.
    std::optional<Int> new_index;
    std::optional<Int> new_index2;
    /// In seconds, from the start of day 1.
    Int begin_time = 0;
    Int activity_time = kDaysPerWeek * kSecondsPerDay;
    /// The one merge count that the section serves, and `begin_time` in days.
    std::optional<Int> hfCnt;
    std::optional<Int> hfStartDay;

    TABLE_RECORD(SectionHead, time_type, new_index, new_index2, begin_time, activity_time, hfCnt, hfStartDay);
};

/// Neither its key nor a field names a section's kind: it is told by the fields that the section has.
using SectionBody = std::variant<LoginGift, SevenDayRecharge, Investment, GiftPacks, ItemDisplay, PanelTexts,
                                 CelebrationWheel, TokenExchange, DoubleHunt, MergeRename, MergeContest>;

struct Section {
    SectionHead head;
    /// None in a section that only times something, or is of a kind that this client does not know.
    std::optional<SectionBody> body;

    TABLE_RECORD(Section, inlined(head), inlined(body));
};

/// The section's body if it is a `Kind`, or null.
template <class Kind>
const Kind* bodyAs(const Section& section) {
    return section.body ? std::get_if<Kind>(&*section.body) : nullptr;
}

struct Bundle {
    DayCount time_type = DayCount::MergeDays;
    Keyed<Section> sections;

    TABLE_RECORD(Bundle, time_type, inlined(sections));
};

/// A bundle's table, with what its rows do not say.
struct BundleTable : table::HandWritten<Bundle> {
    /// The merge count for the sections that have no `hfCnt`.
    std::optional<Int> mergeCount;
    /// The key of a section that is never offered.
    std::optional<Int> switchedOff;
};

inline constexpr BundleTable kOpenWeek1{{"ActivityConf_900000116"}};
inline constexpr BundleTable kOpenWeek2{{"ActivityConf_900000240"}};
inline constexpr BundleTable kOpenWeek3{{"ActivityConf_900000244"}};
inline constexpr BundleTable kOpenWeek4{{"ActivityConf_900000140"}};
inline constexpr BundleTable kMerge1Week1{{"ActivityConf_900000175"}};
inline constexpr BundleTable kMerge1Week2{{"ActivityConf_900000130"}, /*mergeCount=*/1, /*switchedOff=*/3};
inline constexpr BundleTable kMerge1Week3{{"ActivityConf_900000132"}};
inline constexpr BundleTable kMerge1Week4{{"ActivityConf_900000133"}};
inline constexpr BundleTable kMerge1Week5{{"ActivityConf_900000144"}};
inline constexpr BundleTable kMerge2Week1{{"ActivityConf_900000149"}};
inline constexpr BundleTable kMerge2Week2{{"ActivityConf_900000271"}};
inline constexpr BundleTable kMerge2Week3{{"ActivityConf_900000274"}};
inline constexpr BundleTable kMerge2Week4{{"ActivityConf_900000273"}};
inline constexpr BundleTable kMerge2Week5{{"ActivityConf_900000275"}};
inline constexpr BundleTable kMerge3Week1{{"ActivityConf_900000285"}};
inline constexpr BundleTable kMerge3Week2{{"ActivityConf_900000286"}};
inline constexpr BundleTable kMerge3Week3{{"ActivityConf_900000290"}};
inline constexpr BundleTable kMerge3Week4{{"ActivityConf_900000293"}};
inline constexpr BundleTable kMerge3Week5{{"ActivityConf_900000295"}};
inline constexpr BundleTable kMerge4Week1{{"ActivityConf_900000308"}, /*mergeCount=*/4};
inline constexpr BundleTable kMerge5Week1{{"ActivityConf_900000332"}, /*mergeCount=*/5};
inline constexpr BundleTable kMerge6Week1{{"ActivityConf_900000354"}, /*mergeCount=*/6};

/// The whole of the first week's table. Read as a plain bundle, its key 0 is a section without days.
struct Hub {
    DayCount time_type = DayCount::OpenDays;
    GiftsFromHeaven gifts;
    Keyed<Section> sections;

    TABLE_RECORD(Hub, time_type, at<0>(gifts), inlined(sections));
};

inline constexpr table::HandWritten<Hub> kOpenServerHub{kOpenWeek1.name};

const GiftsFromHeaven& giftsFromHeaven(const Tables& tables);

/// The hub's texts for the panel of the buy-one-get-one, or null.
const PanelTexts* buyOneGetOneTexts(const Tables& tables);

struct OpenSection {
    Int key = 0;
    /// The day of the section's window, from 1.
    Int day = 0;
    /// Never null.
    const Section* section = nullptr;
};

/// In key order.
std::vector<OpenSection> sectionsInForce(const Tables& tables, const BundleTable& table, ServerAge age);

/// The panels that the section fills while it is in force.
std::vector<Int> panelsOf(const Section& section);

}  // namespace rules::activities
