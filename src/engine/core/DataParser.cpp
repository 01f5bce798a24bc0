/*
 * Feeds JSON text to the nlohmann library and builds a Data tree from the events it sends back. A
 * key event is held until the value after it arrives. Add then puts that value into the innermost
 * open container, and opens it in turn if it is a list or an object; the end events close it.
 * Lines are found from how far the library has read the stream, so the text must be parsed through
 * that stream.
 */
#include "engine/core/Data.h"
#include "engine/core/Format.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

namespace engine
{

// Builds a Data tree from the JSON library's events, noting the line on which each value stands.
class DataParser final : public nlohmann::json_sax<nlohmann::json>
{
public:
    DataParser(std::string_view text, std::string_view fileName)
        : m_text(text), m_stream(std::string(text)), m_file(std::make_shared<std::string>(fileName))
    {
    }

    Data Parse()
    {
        // The result can be ignored, because invalid JSON throws from parse_error.
        nlohmann::json::sax_parse(m_stream, this);
        return std::move(m_root);
    }

    bool null() override { return Add(Data::Kind::Null); }
    bool boolean(bool value) override { return Add(Data::Kind::Bool, value ? 1 : 0); }
    // Data keeps numbers as doubles, so integers beyond 2^53 may be rounded here.
    bool number_integer(int64_t value) override { return Add(Data::Kind::Number, static_cast<double>(value)); }
    bool number_unsigned(uint64_t value) override { return Add(Data::Kind::Number, static_cast<double>(value)); }
    bool number_float(double value, const std::string&) override { return Add(Data::Kind::Number, value); }
    bool string(std::string& value) override { return Add(Data::Kind::String, 0, value); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Add(Data::Kind::Object); }
    bool start_array(size_t) override { return Add(Data::Kind::Array); }
    bool end_object() override { return end_array(); }

    bool end_array() override
    {
        m_open.pop_back();
        return true;
    }

    bool key(std::string& key) override
    {
        m_key = key;
        return true;
    }

    // The library's own message quotes the input, which may be a secret.
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) override
    {
        throw DataError(Format("{0}:{1}: this is not valid JSON", *m_file, CurrentLine()));
    }

private:
    // Copying and destroying a Data recurses into its items, so this also bounds the stack they
    // use. The 65th open container fails.
    static constexpr size_t MaxDepth = 64;

    int CurrentLine()
    {
        // The last character read may be the line break after a number.
        const size_t read = m_text.size() - static_cast<size_t>(m_stream.rdbuf()->in_avail());
        for (; m_counted + 1 < read; ++m_counted)
            m_line += m_text[m_counted] == '\n' ? 1 : 0;
        return m_line;
    }

    bool Add(Data::Kind kind, double number = 0, const std::string& text = {})
    {
        // The pointers in m_open stay valid because only the innermost container grows; the list
        // that holds an open container gets no new items until that container closes.
        Data& value = m_open.empty() ? m_root : m_open.back()->m_items.emplace_back();
        value.m_kind = kind;
        value.m_number = number;
        value.m_text = text;
        // Taking the key also clears it, so the elements of a list do not inherit the list's key.
        value.m_key = std::exchange(m_key, {});
        value.m_file = m_file;
        value.m_line = CurrentLine();
        if (value.IsArray() || value.IsObject())
            m_open.push_back(&value);
        // Checked last, since Fail needs the file, line and key set above.
        if (m_open.size() > MaxDepth)
            value.Fail("nested too deeply");
        return true;
    }

    // A view of the caller's text, which must outlive the parser. The stream holds a copy of the
    // same bytes, so positions in one fit the other.
    std::string_view m_text;
    std::istringstream m_stream;
    std::shared_ptr<const std::string> m_file;
    size_t m_counted = 0;
    int m_line = 1;
    Data m_root;
    std::vector<Data*> m_open;
    std::string m_key;
};

Data Data::Parse(std::string_view text, std::string_view fileName)
{
    return DataParser(text, fileName).Parse();
}

} // namespace engine
