// The exact best set of up to three purchases, by branch and bound.
#include "core/rules/PurchasesTogether.h"

#include "core/records/Database.h"
#include "core/records/Encoding.h"

#include <algorithm>
#include <unordered_map>

namespace tarvo {

namespace {

// A set of up to three codes (each below 65536) as one key.
std::uint64_t keyOf(const std::vector<int> &sortedCodes)
{
    std::uint64_t key = 0;
    for (int c : sortedCodes)
        key = (key << 16) | std::uint64_t(c);
    return key;
}

class Search {
public:
    Search(const std::vector<MissingIngredients> &recipes, int k) : m_k(k)
    {
        std::unordered_map<int, int> reach;
        for (const MissingIngredients &r : recipes) {
            if (r.codes.empty() || int(r.codes.size()) > k)
                continue;
            ++m_count[keyOf(r.codes)];
            for (int c : r.codes)
                ++reach[c];
        }
        for (const auto &[code, n] : reach)
            m_candidates.push_back({code, n});
        // Most reaching first (for the bound), then the lower code.
        std::sort(m_candidates.begin(), m_candidates.end(), [](const auto &a, const auto &b) {
            return a.second != b.second ? a.second > b.second : a.first < b.first;
        });
    }

    std::vector<int> best()
    {
        const int size = std::min<int>(m_k, int(m_candidates.size()));
        std::vector<int> chosen;
        extend(chosen, 0, 0, size);
        return m_best;
    }

private:
    // The recipes the set completes (those lacking one of its subsets), and
    // the codes of the set those recipes need.
    int score(std::vector<int> set, std::vector<int> &needed) const
    {
        std::sort(set.begin(), set.end());
        int total = 0;
        const int n = int(set.size());
        int used = 0;
        for (int mask = 1; mask < (1 << n); ++mask) {
            std::uint64_t key = 0; // as keyOf: ascending codes, 16 bits each
            for (int i = 0; i < n; ++i)
                if (mask & (1 << i))
                    key = (key << 16) | std::uint64_t(set[std::size_t(i)]);
            if (auto it = m_count.find(key); it != m_count.end()) {
                total += it->second;
                used |= mask;
            }
        }
        needed.clear();
        for (int i = 0; i < n; ++i)
            if (used & (1 << i))
                needed.push_back(set[std::size_t(i)]);
        return total;
    }

    void extend(std::vector<int> &chosen, std::size_t from, int reachSoFar, int size)
    {
        if (int(chosen.size()) == size) {
            std::vector<int> needed;
            const int s = score(chosen, needed);
            if (s > m_bestScore || (s == m_bestScore && needed < m_best)) {
                m_bestScore = s;
                m_best = needed;
            }
            return;
        }
        const std::size_t left = std::size_t(size) - chosen.size();
        for (std::size_t i = from; i + left <= m_candidates.size(); ++i) {
            // A recipe counts in the reach of each code it lacks, so the
            // reaches of the codes still to choose bound what they can add.
            int bound = reachSoFar;
            for (std::size_t j = i; j < i + left; ++j)
                bound += m_candidates[j].second;
            if (bound < m_bestScore)
                break; // later candidates reach no more
            chosen.push_back(m_candidates[i].first);
            extend(chosen, i + 1, reachSoFar + m_candidates[i].second, size);
            chosen.pop_back();
        }
    }

    int m_k;
    std::unordered_map<std::uint64_t, int> m_count; // missing set -> recipes
    std::vector<std::pair<int, int>> m_candidates;  // code, recipes it is missing from
    std::vector<int> m_best;
    int m_bestScore = -1;
};

} // namespace

std::vector<MissingIngredients> RecipesLackingIngredients(Database &db, const HomeBarSets &sets, int bar)
{
    std::vector<MissingIngredients> out;
    xbase::Table &re = db.recipes().table();
    for (re.goTop(); !re.eof(); re.skip()) {
        const std::string z = db.recipes().z();
        MissingIngredients m{re.recNo(), {}};
        bool completable = true;
        for (int i = 0; i < kMaxIngredients; ++i) {
            const int code = CodeAt(z, i);
            if (code == 0)
                break;
            if (sets.contains(bar, code))
                continue;
            completable = completable && code <= kMaxHomeBarCode;
            m.codes.push_back(code);
        }
        std::sort(m.codes.begin(), m.codes.end());
        m.codes.erase(std::unique(m.codes.begin(), m.codes.end()), m.codes.end());
        if (completable && !m.codes.empty())
            out.push_back(std::move(m));
    }
    return out;
}

PurchaseSet BestPurchasesTogether(const std::vector<MissingIngredients> &recipes, int k)
{
    PurchaseSet result;
    if (k < 1 || k > kMaxPurchasesTogether)
        return result;
    result.codes = Search(recipes, k).best();
    for (const MissingIngredients &r : recipes)
        if (!r.codes.empty() && std::includes(result.codes.begin(), result.codes.end(), r.codes.begin(), r.codes.end()))
            result.records.push_back(r.record);
    if (result.records.empty())
        result.codes.clear();
    return result;
}

} // namespace tarvo
