/*
 * Issues one update of `hy` for each card kind, in order of threshold, and commits them together.
 */
#include "core/card_kind_upgrade.h"

namespace mensaro {

void UpgradeMemberCardKinds(Tdm& dm) {
    Transaction transaction(dm.db);
    const Rows kinds =
        dm.db.OpenQuery("select id, kaleixing, xiaxian from hycard order by coalesce(xiaxian, 0), id");
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        const Row& kind = kinds[i];
        // This runs at every checkout, so it writes only the members whose kind changes.
        Where where;
        where.Add("autoUpdateCardKind = 1 and jifen >= ?", {kind.Int("xiaxian")});
        // With thresholds 0, 100 and 500, 499 points give the second kind and 500 the last, which
        // has no upper limit. Of kinds with equal thresholds, only the one with the highest id
        // gets a range that is not empty.
        if (i + 1 < kinds.size()) where.Add("jifen < ?", {kinds[i + 1].Int("xiaxian")});
        const Values target = {kind.Id(), kind.Text("kaleixing")};
        where.Add("coalesce(cardkindno, 0) <> ? or coalesce(cardkind, '') <> ?", target);
        dm.db.ExecSql("update hy set cardkindno = ?, cardkind = ?" + where.Sql(),
                      target + where.Parameters());
    }
    transaction.Commit();
}

}  // namespace mensaro
