/*
 * Turns the rows of one table, and the dues that its lines owe, into tickets ready to print, each
 * with its report, printer, copies, dish names and the dues it settles. Composer merges like lines
 * into groups and, as the settings choose, lays out a whole-order ticket, a pass-on ticket, and
 * tickets split by category or by dish. Only lines that owe a ticket get onto it. Job remembers
 * which line and package part its dishes come from, and AddTicket rebuilds the dues from that;
 * clearing them is left to the caller, once a ticket has printed.
 */
#include "tableservice/kitchen/kitchen_tickets.h"

namespace mensaro {
namespace {

constexpr int kOneTicketPerDish = 0;  // of FenChuDaYinFangShi
// Stands in xsc_id of a category header, which belongs to no order line.
constexpr int kHeaderLine = -1000;

// Lines that the cook need not tell apart, as one row.
struct Group {
    // The first line's row, with the quantity summed over line_ids.
    KitchenRow row;
    QList<int> line_ids;
    Rows parts;  // of a package
};

// The content of one ticket in the making. `rows` may also hold headers and listed parts, which
// are missing from `carried` because they settle no due.
struct Job {
    // `part` is the package's part that the row cooks, 0 for the group's own dish.
    void Add(const KitchenRow& row, const Group& from, int part = 0) {
        rows << row;
        for (const int line : from.line_ids) carried << std::pair{line, part};
        named << std::pair{row.sp_mingcheng, part == 0 ? QString() : from.row.sp_mingcheng};
    }

    // The dishes as the cashier knows them: a package's parts that cook apart with the package after them,
    // "宫保鸡丁、清炒时蔬（双人套餐）".
    QStringList Dishes() const {
        // Named in turn A, 宫保鸡丁 of 双人套餐, B and 清炒时蔬 of 双人套餐, the dishes become A, a blank and B,
        // with both parts gathered under the package. The second loop then fills the blank with
        // "宫保鸡丁、清炒时蔬（双人套餐）".
        QStringList dishes;
        QList<std::pair<QString, QStringList>> packages;
        for (const auto& [dish, package] : named) {
            if (package.isEmpty()) {
                if (!dishes.contains(dish)) dishes << dish;
                continue;
            }
            auto parts = std::ranges::find(packages, package, &std::pair<QString, QStringList>::first);
            if (parts == packages.end()) {
                dishes << QString();  // where the package goes
                parts = packages.insert(packages.end(), {package, {}});
            }
            if (!parts->second.contains(dish)) parts->second << dish;
        }
        // A blank and its package are appended together, so the nth blank belongs to the nth
        // package.
        for (qsizetype i = 0, package = 0; i < dishes.size(); ++i) {
            if (!dishes[i].isEmpty()) continue;
            const auto& [name, parts] = packages[package++];
            dishes[i] = parts.join("、") + "（" + name + "）";
        }
        return dishes;
    }

    KitchenRows rows;
    QList<std::pair<int, int>> carried;        // line, part
    QList<std::pair<QString, QString>> named;  // each dish that it carries, and the package it is part of
};

// The left joins keep a part in the list even when its dish or category is gone.
Rows PartsOfPackageLine(Tdm& dm, int line_id) {
    return dm.db.OpenQuery(
        "select part.mx_id, part.shuliang, sp.mingcheng, sp.danwei, sp.sfdb, spfl.id as spfl_id, "
        "spfl.mingcheng as category, spfl.dyj, spfl.dyj2 from xsc_dbmx part "
        "left join sp on sp.id = part.mx_id left join spfl on spfl.id = sp.spfl_id "
        "where part.xsc_id = ? order by part.id",
        {line_id});
}

QList<Group> Grouped(Tdm& dm, const KitchenRows& rows) {
    const auto key = [](const KitchenRow& row) {
        // Remark, cs and zt are part of the key, so the same dish ordered with another remark
        // keeps a row of its own.
        return std::tie(row.sp_id, row.spfl_id, row.bz, row.cs, row.zt);
    };
    QList<Group> groups;
    for (KitchenRow row : rows) {
        // Must come before the comparison, as the groups hold remarks already in brackets. Blank
        // remarks all become empty and merge. Only the copy changes, so Owing can group the same
        // rows again without doubling the brackets.
        row.bz = row.bz.trimmed().isEmpty() ? QString() : "(" + row.bz + ")";
        const auto same =
            std::ranges::find_if(groups, [&](const Group& group) { return key(group.row) == key(row); });
        if (same == groups.end()) {
            groups << Group{row, {row.xsc_id}, row.sp_sfdb ? PartsOfPackageLine(dm, row.xsc_id) : Rows()};
        } else {
            same->row.shuliang += row.shuliang;
            same->line_ids << row.xsc_id;
        }
    }
    return groups;
}

// A row that only says something about `row`: it keeps its table and category.
KitchenRow Caption(KitchenRow row, const QString& text) {
    // The printers and spfl_id stay as they are on purpose: AddKitchenTicket takes the printer
    // from the last row of a job, and WholeOrderJob compares the last row's category, and either
    // may be a caption.
    row.sp_mingcheng = text;
    row.sp_id = 0;
    row.sp_sfdb = false;
    row.shuliang = 0;
    row.sp_danwei = row.bz = row.zt = row.cs = QString();
    return row;
}

KitchenRow CategoryHeader(const KitchenRow& first) {
    KitchenRow header = Caption(first, "******" + first.spfl_mingcheng);
    header.xsc_id = kHeaderLine;
    header.dyj = header.dyj2 = QString();
    return header;
}

KitchenRow ListedPart(const KitchenRow& package, const Row& part) {
    KitchenRow row = Caption(package, "   :" + part.Text("mingcheng"));
    // The quantity is that of one package, and the unit shows how many packages there are: 3 份 in
    // a package ordered twice reads 3 and "份x2".
    row.shuliang = RoundTo(part.Number("shuliang"));
    row.sp_danwei = part.Text("danwei") + "x" + FormatNumber(package.shuliang);
    return row;
}

// The part as a dish of its own, for its own kitchen.
KitchenRow PartToCook(KitchenRow row, const Row& part) {
    // Table, line id, remark, cs and zt stay those of the package line; the dish, category and
    // printers become the part's own.
    row.sp_id = part.Int("mx_id");
    row.spfl_id = part.Int("spfl_id");
    row.spfl_mingcheng = part.Text("category");
    row.sp_sfdb = part.Flag("sfdb");
    row.sp_mingcheng = part.Text("mingcheng");
    row.sp_danwei = part.Text("danwei");
    // Here the total counts, as the part is cooked by itself: two packages with 3 each give 6.
    row.shuliang = RoundTo(row.shuliang * part.Number("shuliang"));
    row.dyj = part.Text("dyj");
    row.dyj2 = part.Text("dyj2");
    return row;
}

void AddOnce(QList<int>& ids, int id) {
    if (!ids.contains(id)) ids << id;
}

using enum KitchenTicketKind;

class Composer {
public:
    // `rows` must not be empty, since the waiter is looked up by the first one. All rows should
    // belong to one bill, as that waiter is printed on each ticket.
    Composer(Tdm& dm, const KitchenRows& rows, int ticket_no, const Dues& owed)
        : dm_(dm),
          settings_(dm.Settings1),
          rows_(rows),
          owed_(owed),
          all_(Grouped(dm, rows)),
          ticket_no_(ticket_no),
          waiter_(WaiterOfLine(dm, rows.first().xsc_id)) {}

    QList<KitchenTicket> Compose() {
        // Whole-order and pass-on dues are kept under category 0, and OweReturnSlip asks for them
        // with the same 0.
        if (settings_.QuanBuDaYin) {
            AddTicket("后厨打印（总单）", WholeOrderJob(Owing(WholeOrder, 0)), settings_.QuanBuDaYinJi,
                      settings_.QuanBuDaYinFenShu, WholeOrder, 0);
        }
        if (settings_.DaYinChuanCai) {
            AddTicket("传菜打印单", WholeOrderJob(Owing(PassOn, 0)), settings_.ChuanCaiDaYinJi,
                      settings_.ChuanCaiDaYinFenShu, PassOn, 0);
        }
        if (settings_.FenChuDaYin) {
            settings_.FenChuDaYinFangShi == kOneTicketPerDish ? AddDishTickets() : AddCategoryTickets();
        }
        return tickets_;
    }

private:
    // The groups of the lines that owe this ticket, for their own dish or for the package's `part`.
    QList<Group> Owing(KitchenTicketKind kind, int category, int part = 0) const {
        KitchenRows owing;
        for (const KitchenRow& row : rows_) {
            if (owed_.contains(Due{row.xsc_id, kind, category, part})) owing << row;
        }
        // Grouped anew, so that a quantity counts only the lines that owe this ticket: if lines of
        // 2 and 1 were merged to 3 in all_ and only the second owes it, the ticket says 1.
        return Grouped(dm_, owing);
    }

    // nullptr when the group's package does not contain the part.
    static const Row* PartOf(const Group& group, int part) {
        const auto same =
            std::ranges::find(group.parts, part, [](const Row& row) { return row.Int("mx_id"); });
        return same == group.parts.end() ? nullptr : &*same;
    }

    void CopyRowToJob(Job& job, const Group& group) const {
        job.Add(group.row, group);
        if (!settings_.FenDanDaBaoMingXi) return;
        // Listed for the reader only. They go into `rows` directly and not through Add, so they
        // bring no due and no dish name.
        for (const Row& part : group.parts) job.rows << ListedPart(group.row, part);
    }

    Job WholeOrderJob(const QList<Group>& groups) const {
        Job job;
        for (const Group& group : groups) {
            if (IsCategoryIgnored(dm_, "HuLueFenLei", group.row.spfl_mingcheng)) continue;
            // Relies on the rows arriving sorted by category. The last row may be a listed part,
            // which still has its package's spfl_id, so it does not set off a second header.
            const bool new_category = job.rows.isEmpty() || job.rows.last().spfl_id != group.row.spfl_id;
            if (new_category && settings_.DaYinFenLeiMingCheng) job.rows << CategoryHeader(group.row);
            CopyRowToJob(job, group);
        }
        return job;
    }

    void AddCategoryTickets() {
        QList<int> categories;
        for (const Group& group : all_) AddOnce(categories, group.row.spfl_id);
        // Parts can belong to a category that no ordered dish has, and its kitchen needs a ticket
        // as well.
        for (const Group& group : all_) {
            for (const Row& part : group.parts) AddOnce(categories, part.Int("spfl_id"));
        }
        for (const int category : categories) {
            QList<int> parts;
            for (const Group& group : all_) {
                for (const Row& part : group.parts) {
                    if (part.Int("spfl_id") == category) AddOnce(parts, part.Int("mx_id"));
                }
            }
            for (const KitchenTicketKind kind : {Kitchen, SecondKitchen}) {
                Job job;
                for (const Group& group : Owing(kind, category)) {
                    if (group.row.spfl_id == category) CopyRowToJob(job, group);
                }
                // Parts follow the category's own dishes on the same ticket, each owed under its
                // part id, so a package line can owe one part and not another.
                for (const int part : parts) {
                    for (const Group& group : Owing(kind, category, part)) {
                        if (const Row* row = PartOf(group, part))
                            job.Add(PartToCook(group.row, *row), group, part);
                    }
                }
                AddKitchenTicket(job, kind, category);
            }
        }
    }

    void AddDishTickets() {
        QList<int> dishes;
        for (const Group& group : all_) AddOnce(dishes, group.row.sp_id);
        for (const int dish : dishes) {
            // Always found, because `dishes` was gathered from all_.
            const auto of_dish =
                std::ranges::find(all_, dish, [](const Group& group) { return group.row.sp_id; });
            const int category = of_dish->row.spfl_id;
            for (const KitchenTicketKind kind : {Kitchen, SecondKitchen}) {
                Job job;
                for (const Group& group : Owing(kind, category)) {
                    if (group.row.sp_id == dish) CopyRowToJob(job, group);
                }
                AddKitchenTicket(job, kind, category);
            }
            for (const Row& part : of_dish->parts) AddPartTickets(dish, part);
        }
    }

    // Each part of the dish's packages, on a ticket of its own for its own kitchen.
    void AddPartTickets(int dish, const Row& part) {
        const int category = part.Int("spfl_id");
        const int part_id = part.Int("mx_id");
        for (const KitchenTicketKind kind : {Kitchen, SecondKitchen}) {
            // A ticket for each group, so packages ordered with different remarks do not share
            // one.
            for (const Group& group : Owing(kind, category, part_id)) {
                // The same part may be owed by another dish's package, which gets its tickets when
                // AddDishTickets reaches that dish.
                const Row* row = group.row.sp_id == dish ? PartOf(group, part_id) : nullptr;
                if (!row) continue;
                Job job;
                job.Add(PartToCook(group.row, *row), group, part_id);
                AddKitchenTicket(job, kind, category);
            }
        }
    }

    void AddKitchenTicket(const Job& job, KitchenTicketKind kind, int category) {
        if (job.rows.isEmpty()) return;
        // The rows of a job share one category and so its printers, and the last one can speak for
        // all. With no printer named there is no ticket.
        const QString printer = kind == Kitchen ? job.rows.last().dyj : job.rows.last().dyj2;
        if (!printer.isEmpty())
            AddTicket("后厨打印（分单）", job, printer, settings_.FenChuDaYinFenShu, kind, category);
    }

    void AddTicket(const QString& title, const Job& job, const QString& printer, int copies,
                   KitchenTicketKind kind, int category) {
        if (job.rows.isEmpty()) return;
        KitchenTicket ticket{KitchenReport(title, ticket_no_, waiter_, job.rows), printer, copies, {}, {}};
        for (const auto& [line, part] : job.carried) {
            const Due due{line, kind, category, part};
            if (!ticket.dues.contains(due)) ticket.dues << due;
        }
        ticket.dishes = job.Dishes();
        tickets_ << ticket;
    }

    Tdm& dm_;
    const Txtsz1& settings_;
    const KitchenRows rows_;
    const Dues owed_;
    const QList<Group> all_;
    const int ticket_no_;
    const QString waiter_;
    QList<KitchenTicket> tickets_;
};

}  // namespace

QList<KitchenTicket> ComposeKitchenTickets(Tdm& dm, const KitchenRows& rows, int ticket_no,
                                           const Dues& owed) {
    return Composer(dm, rows, ticket_no, owed).Compose();
}

Report KitchenReport(const QString& title, int ticket_no, const QString& waiter, const KitchenRows& rows) {
    Rows dataset;
    // ToRow leaves the quantity of a 0 empty, so a header row prints without a number.
    for (const KitchenRow& row : rows) dataset << ToRow(row);
    return {"后厨打印",
            {{"类型", title}, {"顺序号", ticket_no}, {"操作员", waiter}},
            {{"frxdbsethcdy", dataset}}};
}

}  // namespace mensaro
