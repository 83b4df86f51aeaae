/*
 * Expands and looks up stated series, and throws where a series does not reach.
 */
#include "common/Series.h"

#include <algorithm>

namespace workbooks {

Ids range(Int first, Int last, Int step) {
    // The steps must land exactly on `last`: 1 to 10 by 4 fails, since it would pass from 9 to 13.
    if (step <= 0 || last < first || (last - first) % step != 0) throwNotCovered(last);
    Ids ids;
    for (Int id = first; id <= last; id += step) ids.push_back(id);
    return ids;
}

Ids join(std::initializer_list<Ids> runs) {
    Ids ids;
    for (const Ids& run : runs) ids.insert(ids.end(), run.begin(), run.end());
    return ids;
}

std::vector<Numbered> numbered(const Ids& ids) {
    std::vector<Numbered> steps;
    for (const Int id : ids) steps.push_back({std::ssize(steps), id});
    return steps;
}

std::vector<Numbered> numbered(Int first, Int last) {
    return numbered(range(first, last));
}

Int Steps::operator[](Int step) const {
    Int value = from;
    Int end = 0;
    for (const Int run : runs) {
        // `end` is the first step after the current run. From 10 by 5 with runs of 2 and 3, steps
        // 0 and 1 give 10, steps 2 to 4 give 15, and step 5 fails.
        end += run;
        if (step >= 0 && step < end) return value;
        value += by;
    }
    throwNotCovered(step);
}

Int Rises::operator[](Int place) const {
    // Counting the rises reached lets `at` stand in any order, and a place listed twice rises
    // twice.
    return from + by * std::count_if(at.begin(), at.end(), [&](Int rise) { return rise <= place; });
}

void throwNotCovered(Int place) {
    throw table::TableError("a series does not reach " + std::to_string(place));
}

}  // namespace workbooks
