// Setting and clearing recipe marks and ratings, record by record.
#include "core/rules/Marks.h"

#include "core/records/Database.h"
#include "core/rules/Progress.h"

#include <functional>

namespace tarvo {

namespace {

// One change of the current recipe: locked, edited, committed (or dropped).
Status changeCurrent(RecipeTable &re, const std::function<Status(RecipeTable &)> &change)
{
    return xbase::changeCurrentRecord(re.table(), [&] { return change(re); });
}

Status changeRecord(Database &db, int record, const std::function<Status(RecipeTable &)> &change)
{
    RecipeTable &re = db.recipes();
    if (record < 1 || !re.table().go(static_cast<std::uint32_t>(record)))
        return Error{"There is no recipe at record " + std::to_string(record) + "."};
    return changeCurrent(re, change);
}

Status mark(RecipeTable &re) { return re.setMarked(true); }
Status unmark(RecipeTable &re) { return re.setMarked(false); }

// Opens and closes the progress around a pass, also when it stops early.
class ProgressScope {
public:
    ProgressScope(ProgressSink *sink, int total) : m_sink(sink)
    {
        if (m_sink)
            m_sink->open({}, total);
    }
    ~ProgressScope()
    {
        if (m_sink)
            m_sink->close();
    }
    void step(int position)
    {
        if (m_sink)
            m_sink->step(position);
    }

private:
    ProgressSink *m_sink;
};

} // namespace

Status SetRecipeMark(Database &db, int record, bool marked)
{
    return changeRecord(db, record, marked ? mark : unmark);
}

Status SetRecipeRating(Database &db, int record, int rating)
{
    if (rating < 0 || rating > 6)
        return Error{"A rating lies between 0 and 6."};
    return changeRecord(db, record, [rating](RecipeTable &re) { return re.setRating(rating); });
}

Status MarkRecipes(Database &db, const std::vector<int> &records, ProgressSink *progress)
{
    ProgressScope scope(progress, static_cast<int>(records.size()));
    for (std::size_t i = 0; i < records.size(); ++i) {
        scope.step(static_cast<int>(i));
        if (Status s = changeRecord(db, records[i], mark); !s)
            return s;
    }
    return {};
}

Status ClearAllMarks(Database &db, ProgressSink *progress)
{
    RecipeTable &re = db.recipes();
    xbase::Table &table = re.table();
    ProgressScope scope(progress, static_cast<int>(table.recordCount()));
    table.setFastSequential(true);
    Status result;
    // By record number, so that no query of the moment hides a recipe.
    for (std::uint32_t recno = 1; recno <= table.recordCount() && result; ++recno) {
        if (!table.go(recno) || table.deleted())
            continue;
        scope.step(static_cast<int>(recno));
        result = changeCurrent(re, unmark);
    }
    table.setFastSequential(false);
    return result;
}

} // namespace tarvo
