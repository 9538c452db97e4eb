/*
 * Queries for the ordering screens: dishes with what is left of them, a category's subtree, and
 * the chefs.
 */
#include "tableservice/ordering/dish_choices.h"

namespace mensaro {

Rows OrderableDishes(Tdm& dm, int warehouse_id, const DishSearch& search) {
    const DayRange today = DayRange::Day(dm.Today());
    Where where;
    where.Add("IsTingYong = 0").Contains(search.columns, search.text);
    // An empty list still adds the condition; leaving categories unset is what lifts it.
    if (search.categories) where.In("spfl_id", *search.categories);
    return dm.db.OpenQuery(
        "select sp.*, case when sfjkc = 1 "
        "then (select sum(kc.shuliang) from kc where kc.sp_id = sp.id and kc.ck_id = ?) "
        "else (select min(sp_gq.shuliang) from sp_gq where sp_gq.sp_id = sp.id and riqi >= ? and riqi < ?) "
        "end as zsl from sp" +
            where.Sql() + " order by id",
        Values{warehouse_id, today.Begin(), today.End()} + where.Parameters());
}

QList<int> ChildCategoryIds(const Rows& categories, int category_id) {
    QList<int> ids = {category_id};
    // The list is its own work queue and grows while it is walked. With 2 under 1 and 3 under 2,
    // it goes {1}, {1, 2}, {1, 2, 3}. The contains test ends the walk even if the categories form
    // a ring.
    for (qsizetype next = 0; next < ids.size(); ++next) {
        for (const Row& category : categories) {
            if (category.Int("pid") == ids[next] && !ids.contains(category.Id())) ids << category.Id();
        }
    }
    return ids;
}

Rows ListChefs(Tdm& dm) {
    return dm.db.OpenQuery("select * from yg where leixing = ? and sfsc = 0 order by id", {"厨师"});
}

}  // namespace mensaro
