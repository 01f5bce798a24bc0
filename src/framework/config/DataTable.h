#pragma once

#include "framework/config/DataParse.h"
#include "framework/utility/Random.h"

#include <deque>
#include <optional>
#include <string>

namespace hexleap
{

// What a table is, whatever its rows: a name, and a text that is read at the first lookup.
class TableSource
{
public:
    virtual ~TableSource() = default;

    // Names the text, such as "Excel/M_ItemCFG", and forgets the rows. Reads nothing.
    void Load(std::string name);
    void Unload();
    // A text that cannot be had is logged, and tried again at the next lookup.
    void TryLoadData();
    // Reads the text from a file encrypted with the settings' DES key instead.
    void LoadData();

    static std::string GetDataFolder(std::string_view path);

private:
    virtual void SetRows(std::string_view text) = 0;
    std::optional<std::string> ReadFile() const;
    std::optional<std::string> ReadText() const;
    void Fill(const std::optional<std::string>& text);

    std::string uri;
    bool isLoaded = false;
};

// The rows of one table by key. A row's address holds for the whole run, even after the table is loaded anew.
template <class T>
class DataTable final : public TableSource
{
public:
    using Rows = tsl::ordered_map<int, T>;

    // Null when there is no such row.
    const T* GetById(int id)
    {
        const Rows& rows = GetAll();
        const auto found = rows.find(id);
        return found != rows.end() ? &found->second : nullptr;
    }
    const T* operator[](int id) { return GetById(id); }
    bool ContainsKey(int id) { return GetById(id) != nullptr; }

    // In the order of the text.
    const Rows& GetAll()
    {
        TryLoadData();
        return *cache;
    }
    const Rows& GetCache() { return GetAll(); }

    // Throws std::out_of_range when the table is empty.
    int RandomKey() { return GetAll().values_container().at(Utility::RandomIndex(GetAll().size())).first; }
    const T* RandomValue() { return GetById(RandomKey()); }

private:
    void SetRows(std::string_view text) override
    {
        cache = text.empty() ? &m_readings.front() : &m_readings.emplace_back(DataParse::ReadTable<T>(text));
    }

    // The first stays empty. Earlier readings are kept for whoever still holds one of their rows.
    std::deque<Rows> m_readings{Rows()};
    const Rows* cache = &m_readings.front();
};

} // namespace hexleap
