#pragma once

#include <string_view>

namespace tessaly {

// A key of the data store together with the type of its value, so that a call cannot name another. Each is declared
// by the floor that owns its record, beside the record or its one reader, and spelled as it is stored:
//
//     inline constexpr DataKey<GuideData> kGuideData{"GuideData"};
//     GuideData& guide = DataStore().LoadData(kGuideData);
//
// Two keys of one name and two types still meet in the store, which then treats the value as it does one stored as
// another type.
template <class T>
struct DataKey {
    using Value = T;

    std::string_view name;
};

}  // namespace tessaly
