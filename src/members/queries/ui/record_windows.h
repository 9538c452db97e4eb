// The lists of the members' records over a range of days.
#pragma once

#include "members/queries/member_records.h"
#include "platform/ui/query_window.h"

namespace mensaro {

// Starts with today. The constructor of a list declares its commands and ends with RunQuery.
class MemberRecordWindow : public QueryWindow {
protected:
    using Source = std::function<Rows(Tdm&, const MemberRecordFilter&)>;

    MemberRecordWindow(Tdm& dm, const QString& name, const QString& caption, const Columns& columns,
                       QWidget* parent);

    // "查找" by the days alone.
    void AddDayQuery(Rows (*source)(Tdm&, const DayRange&));
    // Also a card-number field, "导出", and a pop-up with the layout and the filter row, whose items end in
    // `filter_word`. `remove` is that menu's "删除".
    void AddMemberQuery(Source source, const QString& filter_word, std::function<void(int id)> remove = {});

    DataGrid* grid_;

private:
    void Load(MemberRecordFilter::By by);
    void AddFilterRow(QMenu* menu, const QString& filter_word);
    void ShowFiltered();

    Tdm& dm_;
    Source source_;
    QLineEdit* card_ = nullptr;
    QList<QLineEdit*> filters_;  // one for each column
    MemberRecordFilter shown_;
    Rows rows_;
};

class Tchongmoneyck_frm : public MemberRecordWindow {
public:
    Tchongmoneyck_frm(Tdm& dm, QWidget* parent);
};

class Tck_cardoperate_frm : public MemberRecordWindow {
public:
    Tck_cardoperate_frm(Tdm& dm, QWidget* parent);
};

class Thyk_chushije_frm : public MemberRecordWindow {
public:
    Thyk_chushije_frm(Tdm& dm, QWidget* parent);
};

class Taddjf_ck_frm : public MemberRecordWindow {
public:
    Taddjf_ck_frm(Tdm& dm, QWidget* parent);
};

class Thy_ck_frm : public MemberRecordWindow {
public:
    Thy_ck_frm(Tdm& dm, QWidget* parent);
};

class Tbuka_ck_frm : public MemberRecordWindow {
public:
    Tbuka_ck_frm(Tdm& dm, QWidget* parent);
};

}  // namespace mensaro
