// A translator from a table, for tests: installed for the lifetime of the
// object, it answers the (context, source) pairs it holds and leaves every
// other text to the next translator (that is, the Chinese source).
#pragma once

#include <QCoreApplication>
#include <QTranslator>
#include <map>
#include <string>
#include <utility>

class MapTranslator : public QTranslator {
public:
    using Table = std::map<std::pair<std::string, std::string>, QString>;

    explicit MapTranslator(Table table) : table_(std::move(table)) { QCoreApplication::installTranslator(this); }
    ~MapTranslator() override { QCoreApplication::removeTranslator(this); }

    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override {
        const auto found = table_.find({context ? context : "", source ? source : ""});
        return found == table_.end() ? QString() : found->second;
    }
    bool isEmpty() const override { return table_.empty(); }

private:
    Table table_;
};
