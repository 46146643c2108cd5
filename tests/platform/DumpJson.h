/*
 * Parses JSON text into a tree of Values by recursive descent, then finds nodes in that tree.
 * Reader::Parse starts value(), which looks at the first character and hands over to the matching
 * method; arrays and objects call value() again for what they contain. They all share one offset,
 * left just past what was read, so after a failure it tells where parsing stopped. Flatten and
 * AtPath return pointers into the tree, which must outlive them and stay unchanged.
 */
#pragma once
// Reads the host's scene dumps back: a small strict JSON reader (a malformed dump is a test
// failure, not a guess) and look-ups by node path.
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dumpjson {

// Only the field matching `type` is filled; the others keep their defaults. Reading the wrong one
// gives 0, false or empty instead of throwing. Members are sorted by key, so their order in the
// text is lost.
struct Value {
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<Value> items;
    std::map<std::string, Value> members;

    // Tells a member that is present but null from a missing one, which operator[] cannot do.
    bool has(const std::string& key) const { return type == Type::Object && members.count(key) > 0; }
    // A missing member reads as null, so a test can chain look-ups and fail on the value.
    const Value& operator[](const std::string& key) const
    {
        // One shared null lives as long as the program, so the returned reference stays valid for
        // a missing key too.
        static const Value none;
        auto it = members.find(key);
        return it == members.end() ? none : it->second;
    }
    const Value& operator[](size_t i) const
    {
        static const Value none;
        return i < items.size() ? items[i] : none;
    }
    bool isNull() const { return type == Type::Null; }
};

class Reader {
public:
    // False with `error` set (and the offset) when `text` is not one whole JSON value.
    static bool Parse(const std::string& text, Value& out, std::string& error)
    {
        Reader r(text);
        // `out` must be a fresh Value: strings and items are appended without clearing. After a
        // failure it may hold the part read so far.
        if (!r.value(out, 0)) {
            error = r.error_ + " at offset " + std::to_string(r.at_);
            return false;
        }
        // White space may follow the value, but nothing else. "{} x" is refused at offset 3.
        r.space();
        if (r.at_ != text.size()) {
            error = "text after the value at offset " + std::to_string(r.at_);
            return false;
        }
        return true;
    }

private:
    explicit Reader(const std::string& t) : s_(t) {}

    void space()
    {
        while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\n' || s_[at_] == '\r' || s_[at_] == '\t')) ++at_;
    }
    // Returns false so that callers can write `return fail(...)`. The offset stays put for Parse
    // to report.
    bool fail(const char* why)
    {
        error_ = why;
        return false;
    }
    bool literal(const char* word)
    {
        std::string w(word);
        // compare() stops at the end of the text, so a cut-off "tru" is a mismatch and not a read
        // past the end. Letters after the word are left for the caller: "nullx" fails as text
        // after the value.
        if (s_.compare(at_, w.size(), w) != 0) return fail("unknown word");
        at_ += w.size();
        return true;
    }
    bool value(Value& v, int depth)
    {
        // Each level of nesting uses the call stack, so the depth is capped. The root is depth 0.
        if (depth > 200) return fail("nested too deep");
        space();
        if (at_ >= s_.size()) return fail("unexpected end");
        char c = s_[at_];
        if (c == '{') return object(v, depth);
        if (c == '[') return array(v, depth);
        if (c == '"') {
            v.type = Value::Type::String;
            return string(v.text);
        }
        if (c == 't' || c == 'f') {
            v.type = Value::Type::Bool;
            v.boolean = c == 't';
            return literal(c == 't' ? "true" : "false");
        }
        if (c == 'n') return literal("null");
        return number(v);
    }
    bool number(Value& v)
    {
        size_t start = at_;
        if (at_ < s_.size() && s_[at_] == '-') ++at_;
        // Demanding a digit here keeps strtod from accepting what JSON has no form for, such as
        // "inf", "nan" or ".5".
        if (at_ >= s_.size() || s_[at_] < '0' || s_[at_] > '9') return fail("not a value");
        while (at_ < s_.size() && std::string("0123456789.eE+-").find(s_[at_]) != std::string::npos) ++at_;
        std::string digits = s_.substr(start, at_ - start);
        char* end = nullptr;
        v.number = std::strtod(digits.c_str(), &end);
        // The scan takes any run of number characters, so strtod must use them all. "1-2" is
        // scanned whole but strtod stops after the 1, and it is refused.
        if (end != digits.c_str() + digits.size()) return fail("malformed number");
        v.type = Value::Type::Number;
        return true;
    }
    bool string(std::string& out)
    {
        ++at_;
        while (at_ < s_.size() && s_[at_] != '"') {
            // Unsigned, because a UTF-8 byte from 0x80 up could be negative as a char and be taken
            // for a control character.
            unsigned char c = static_cast<unsigned char>(s_[at_]);
            if (c < 0x20) return fail("raw control character in a string");
            if (c != '\\') {
                out += static_cast<char>(c);
                ++at_;
                continue;
            }
            if (++at_ >= s_.size()) return fail("unexpected end");
            char e = s_[at_++];
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'u': {
                if (at_ + 4 > s_.size()) return fail("short \\u escape");
                unsigned code = static_cast<unsigned>(std::strtoul(s_.substr(at_, 4).c_str(), nullptr, 16));
                at_ += 4;
                // The dump escapes only control characters, which are one byte in UTF-8.
                if (code >= 0x80) return fail("\\u escape beyond ASCII");
                out += static_cast<char>(code);
                break;
            }
            default: return fail("unknown escape");
            }
        }
        if (at_ >= s_.size()) return fail("unterminated string");
        ++at_;
        return true;
    }
    bool array(Value& v, int depth)
    {
        v.type = Value::Type::Array;
        ++at_;
        space();
        if (at_ < s_.size() && s_[at_] == ']') {
            ++at_;
            return true;
        }
        for (;;) {
            v.items.emplace_back();
            if (!value(v.items.back(), depth + 1)) return false;
            space();
            if (at_ < s_.size() && s_[at_] == ',') {
                ++at_;
                // After a comma the loop insists on another value, so "[1,]" fails.
                continue;
            }
            if (at_ < s_.size() && s_[at_] == ']') {
                ++at_;
                return true;
            }
            return fail("expected , or ]");
        }
    }
    bool object(Value& v, int depth)
    {
        v.type = Value::Type::Object;
        ++at_;
        space();
        if (at_ < s_.size() && s_[at_] == '}') {
            ++at_;
            return true;
        }
        for (;;) {
            space();
            std::string key;
            // Any error inside the key's string is replaced by this message.
            if (at_ >= s_.size() || s_[at_] != '"' || !string(key)) return fail("expected a key");
            // Checked before members[key] below creates the entry; otherwise the second value
            // would be parsed into the first.
            if (v.members.count(key)) return fail("a key given twice");
            space();
            if (at_ >= s_.size() || s_[at_] != ':') return fail("expected :");
            ++at_;
            if (!value(v.members[key], depth + 1)) return false;
            space();
            if (at_ < s_.size() && s_[at_] == ',') {
                ++at_;
                continue;
            }
            if (at_ < s_.size() && s_[at_] == '}') {
                ++at_;
                return true;
            }
            return fail("expected , or }");
        }
    }

    const std::string& s_;
    size_t at_ = 0;
    std::string error_;
};

// Every node of a tree, parents before their children, in drawing order.
inline void Flatten(const Value& node, std::vector<const Value*>& out)
{
    // A missing scene reads as null and adds nothing, so look-ups in it come back empty.
    if (node.type != Value::Type::Object) return;
    out.push_back(&node);
    for (const Value& child : node["children"].items) Flatten(child, out);
}

// The nodes whose "path" is `path`, in drawing order (siblings may share a tag).
inline std::vector<const Value*> AtPath(const Value& tree, const std::string& path)
{
    std::vector<const Value*> all, found;
    Flatten(tree, all);
    for (const Value* n : all)
        if ((*n)["path"].text == path) found.push_back(n);
    return found;
}

}  // namespace dumpjson
