// Lists the documents of a trade and their lines; prints, exports and deletes them.
#pragma once

#include "platform/ui/query_window.h"
#include "stock/documents/document_queries.h"
#include "stock/ui/stock_fields.h"

namespace mensaro {

class StockDocumentList : public QueryWindow {
protected:
    struct Look {
        QString name;
        QString caption;
        QString search_label;
        Columns amounts;  // of a document, after its total quantity
        Right delete_right = Right::None;
        QString documents_report;
        QString lines_report;
        QString summary_report;              // without one there is no summary page
        QString from_variable = "起始时间";  // how the reports ask for the period
        QString to_variable = "终止时间";
    };

    StockDocumentList(Tdm& dm, const Trade& trade, Look look, QWidget* parent);

private:
    void AddFilters();
    void AddPeriodMenu();
    void AddPrintMenu();
    void AddPages();

    void Search();
    void Load();
    void DeleteCurrent();
    Report ListReport(const QString& name) const;

    Tdm& dm_;
    const Trade& trade_;
    const Look look_;
    DocumentFilter filter_;  // of what the grids show
    ChosenEdit* partner_;
    ChoiceBox* warehouse_ = nullptr;
    ChoiceBox* employee_;
    ChoiceBox* type_;
    QLineEdit* search_;
    DataGrid* summary_ = nullptr;
    DataGrid* documents_;
    DataGrid* current_lines_;
    DataGrid* lines_;
};

class Tjh_ck_frm : public StockDocumentList {
public:
    Tjh_ck_frm(Tdm& dm, QWidget* parent);
};

class Tkhxs_ck_frm : public StockDocumentList {
public:
    Tkhxs_ck_frm(Tdm& dm, QWidget* parent);
};

class Tycljh_ck_frm : public StockDocumentList {
public:
    Tycljh_ck_frm(Tdm& dm, QWidget* parent);
};

}  // namespace mensaro
