// Home bar presets, the home bar test and storing the bars in ZU.
#include "core/rules/HomeBar.h"

#include "core/records/Database.h"
#include "core/records/Encoding.h"

#include <algorithm>
#include <map>

namespace tarvo {

namespace {

// Basic's 28 codes; Standard keeps the first 27 and adds 23 (ending in
// Basic's last code again); Pro adds 25 to Standard.
const std::vector<int> kBasic = {5, 26, 58, 74, 67, 99, 52, 93, 134, 2, 25, 15, 23, 10,
                                 8, 34, 1,  45, 85, 14, 97, 48, 4,   17, 7, 9,  6,  19};
const std::vector<int> kStandardAdds = {91, 59,  70,  42,  83, 36, 44, 46, 105, 95, 137, 35,
                                        120, 130, 156, 189, 60, 29, 72, 21, 38,  3,  19};
const std::vector<int> kProAdds = {76,  47, 117, 16,  41,  61, 113, 12,  114, 119, 69, 144, 27,
                                   170, 55, 143, 75,  49,  88, 185, 128, 43,  18,  135, 86};

std::vector<int> joined(std::vector<int> head, const std::vector<int> &tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

using Flags = std::array<bool, kHomeBarCount>;

Flags flagsOf(const IngredientTable &zu)
{
    return {zu.inHomeBar(1), zu.inHomeBar(2), zu.inHomeBar(3)};
}

Status writeFlags(IngredientTable &zu, const Flags &flags)
{
    return xbase::changeCurrentRecord(zu.table(), [&]() -> Status {
        for (int bar = 1; bar <= kHomeBarCount; ++bar)
            if (Status s = zu.setHomeBar(bar, flags[std::size_t(bar - 1)]); !s)
                return s;
        return {};
    });
}

} // namespace

const std::vector<int> &HomeBarPresetCodes(HomeBarPreset preset)
{
    static const std::vector<int> standard = joined({kBasic.begin(), kBasic.end() - 1}, kStandardAdds);
    static const std::vector<int> pro = joined(standard, kProAdds);
    switch (preset) {
    case HomeBarPreset::Basic:
        return kBasic;
    case HomeBarPreset::Standard:
        return standard;
    case HomeBarPreset::Pro:
        break;
    }
    return pro;
}

std::vector<PickEntry> HomeBarPresetEntries(HomeBarPreset preset, IngredientTable &zu)
{
    std::vector<PickEntry> entries;
    const auto records = static_cast<int>(zu.table().recordCount());
    for (const int code : HomeBarPresetCodes(preset))
        if (code <= records && zu.seekCode(code))
            entries.push_back({zu.name(), code});
    return entries;
}

bool PassesHomeBarTest(const std::string &z, const HomeBarSets &sets, int bar, int allowance)
{
    int slots = 0;
    int atHand = 0;
    for (int i = 0; i < kMaxIngredients; ++i) {
        const int code = CodeAt(z, i);
        if (code == 0)
            break;
        ++slots;
        if (sets.contains(bar, code))
            ++atHand;
    }
    return atHand >= slots - allowance;
}

void LoadHomeBars(PickLists &lists, IngredientTable &zu)
{
    xbase::Table &table = zu.table();
    std::array<std::vector<PickEntry>, kHomeBarCount> bars;
    lists.homeBars.clear();
    for (table.goTop(); !table.eof(); table.skip()) {
        if (table.deleted())
            continue;
        const int code = zu.index();
        // A code that two records carry is in a bar when either says so.
        for (int bar = 1; bar <= kHomeBarCount; ++bar)
            if (zu.inHomeBar(bar)) {
                lists.homeBars.set(bar, code, true);
                bars[std::size_t(bar - 1)].push_back({zu.name(), code});
            }
    }
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        std::stable_sort(bars[bar].begin(), bars[bar].end(), [](const PickEntry &a, const PickEntry &b) {
            return CompareIgnoringCase(a.text, b.text) < 0;
        });
        lists.homeBarLists[bar].assign(std::move(bars[bar]));
    }
}

Status SaveHomeBars(Database &db, const HomeBarCodes &bars, PickLists &lists)
{
    IngredientTable &zu = db.ingredients();
    xbase::Table &table = zu.table();

    // The final flags of every record that some bar names; all others end
    // with none. Seeking decides which record a code stands for.
    std::map<std::uint32_t, Flags> wanted;
    for (std::size_t bar = 0; bar < bars.size(); ++bar)
        for (const int code : bars[bar])
            if (zu.seekCode(code))
                wanted[table.recNo()][bar] = true;

    Status result;
    // By record number, so that no order or query of the moment hides a record.
    for (std::uint32_t recno = 1; recno <= table.recordCount() && result; ++recno) {
        if (!table.go(recno) || table.deleted())
            continue;
        const auto found = wanted.find(recno);
        const Flags target = found == wanted.end() ? Flags{} : found->second;
        if (flagsOf(zu) != target)
            result = writeFlags(zu, target);
    }
    LoadHomeBars(lists, zu);
    return result;
}

} // namespace tarvo
