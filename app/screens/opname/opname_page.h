#pragma once
// The stock-opname page: the session list (status tabs with counters, the
// tiles, "+ Opname Baru", the list with its pager) and, in its place, the
// editor of one session; each with its status bar. The page lays out its
// views, maps the keys and opens the part picker; what it holds and does
// is OpnamePageState.
#include "widgets/kit_fwd.h"

#include <QCoroTask>
#include <QWidget>

class BarTab;
class DaftarOpname;
class EditorOpname;
class FokusHalaman;
class OpnamePageState;

class OpnamePage : public QWidget {
    Q_OBJECT
public:
    // fokus: the page's focus node, made and kept by the shell.
    explicit OpnamePage(FokusHalaman* fokus, QWidget* parent = nullptr);

    OpnamePageState* state() const { return _s; }
    DaftarOpname* daftar() const { return _daftar; }
    EditorOpname* editor() const { return _editor; }

    // The part picker over the page; picked parts join the session at once.
    QCoro::Task<void> tambahBarang();

private:
    QWidget* _bangunDaftar();
    BarStatus* _barStatusEditor();
    void _segarkanTab();
    void _tampilan();
    void _segarkanPesan();

    OpnamePageState* _s;
    QStackedWidget* _tumpuk = nullptr;
    QVBoxLayout* _kolomDaftar = nullptr;
    BarTab* _tab = nullptr;
    DaftarOpname* _daftar = nullptr;
    BarStatus* _statusDaftar = nullptr;
    QWidget* _halEditor = nullptr;
    QVBoxLayout* _kolomEditor = nullptr;
    EditorOpname* _editor = nullptr;
    BarStatus* _statusEditor = nullptr;
};
