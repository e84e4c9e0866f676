/*
 * Turns markup text into a widget tree in one left-to-right pass. parseMarkup creates a
 * MarkupParser, whose parseDocument reads exactly one root entry and refuses anything but blanks
 * and comments after it. Entries recurse through parseWidgetBody, which looks the class up in the
 * WidgetRegistry, creates the widget and applies each property as soon as its value is read, while
 * parseValue recurses for lists. The parser's only state is the read position with its line and
 * column, moved solely by get. Every error is thrown as MarkupError with either the current
 * position or one saved at the start of the construct that failed.
 */
#include "ui/parseMarkup.h"

#include <cctype>
#include <cstdlib>

#include "ui/MarkupValue.h"
#include "ui/WidgetRegistry.h"

namespace ui {

namespace {

// A recursive-descent parser over the markup text; one object per parse.
class MarkupParser {
public:
    // text_ is a string_view, so the characters it views must stay valid while the parser runs;
    // parseMarkup keeps the parser only for the call.
    MarkupParser(std::string_view text, const std::string& fileName)
        : text_(text), fileName_(fileName) {}

    std::shared_ptr<Widget> parseDocument() {
        skipSpace();
        // Empty text, or text of only blanks and comments, ends here.
        if (atEnd()) fail("the markup holds no widget");
        auto root = parseWidget(0);
        skipSpace();
        // Anything after the root's closing brace, such as a second entry, is refused, so a
        // document holds exactly one root.
        if (!atEnd()) fail("unexpected text after the root widget");
        return root;
    }

private:
    // Bounds the recursion of both parseWidgetBody and parseValue; the test is depth > maxDepth
    // with the root at 0, so 201 nested levels pass and the 202nd fails.
    static constexpr int maxDepth = 200;

    // Reports the position the parser has reached; failAt below reports a position saved earlier,
    // such as the start of an unclosed block.
    [[noreturn]] void fail(const std::string& message) const {
        throw MarkupError(fileName_, line_, column_, message);
    }
    [[noreturn]] void failAt(int line, int column, const std::string& message) const {
        throw MarkupError(fileName_, line, column, message);
    }

    bool atEnd() const { return pos_ >= text_.size(); }
    // Returns '\0' at the end, so callers can compare against the characters they expect without
    // testing atEnd first; '\0' matches none of them.
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }
    // The only step that moves the position, which keeps line_ and column_ in step with pos_: a
    // newline starts the next line at column 1, every other byte, tab and '\r' included, adds one
    // column.
    char get() {
        const char c = text_[pos_++];
        if (c == '\n') {
            ++line_;
            column_ = 1;
        } else {
            ++column_;
        }
        return c;
    }

    // Blanks, line breaks and comments.
    void skipSpace() {
        while (!atEnd()) {
            const char c = peek();
            // A line comment stops before its '\n'; the next round consumes that as a blank, so
            // the line count still moves.
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                get();
            } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/') {
                while (!atEnd() && peek() != '\n') get();
            } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '*') {
                // The comment's start is saved so an unclosed one is reported where it opens, not
                // at the end of the text.
                const int line = line_, column = column_;
                get();
                get();
                while (!atEnd() &&
                       !(peek() == '*' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/'))
                    get();
                if (atEnd()) failAt(line, column, "unterminated comment");
                get();
                get();
            } else {
                // Any other character, a lone '/' included, ends the skip and is left for the
                // caller.
                break;
            }
        }
    }

    // The cast to unsigned char keeps bytes above 127 in the range the <cctype> functions accept.
    // Names start with a letter or '_' and go on with letters, digits or '_', so "btn_1" is one
    // name and "1btn" none.
    static bool isNameStart(char c) {
        return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
    }
    static bool isNameChar(char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    }

    std::string parseName() {
        // The message names the offending character, or the end of the text when peek gave '\0'.
        if (!isNameStart(peek()))
            fail(atEnd() ? "unexpected end of markup" : std::string("unexpected '") + peek() + "'");
        std::string name;
        while (!atEnd() && isNameChar(peek())) name += get();
        return name;
    }

    void expect(char c) {
        skipSpace();
        if (peek() != c) {
            if (atEnd()) fail(std::string("expected '") + c + "' but the markup ends");
            fail(std::string("expected '") + c + "' but found '" + peek() + "'");
        }
        get();
    }

    std::shared_ptr<Widget> parseWidget(int depth) {
        // Saved before the name is read, so errors about the class point at its first character.
        const int line = line_, column = column_;
        const std::string className = parseName();
        return parseWidgetBody(className, line, column, depth);
    }

    // The rest of an entry whose class name, read at (line, column), is known.
    std::shared_ptr<Widget> parseWidgetBody(const std::string& className, int line, int column,
                                            int depth) {
        // Checked first, so too deep a nesting fails before anything is looked up or created.
        if (depth > maxDepth) failAt(line, column, "widgets nested too deeply");
        const WidgetMetadata* meta = WidgetRegistry::instance().find(className);
        if (!meta) failAt(line, column, "unknown widget class \"" + className + "\"");
        std::shared_ptr<Widget> widget = meta->create();
        if (!widget) failAt(line, column, "class \"" + className + "\" created no widget");
        // Consumes the '{'; for a child the caller only peeked it, so it is still ahead here.
        expect('{');
        for (;;) {
            skipSpace();
            // '}' and the separators are tested before atEnd, which is safe to order this way
            // because peek gives '\0' at the end, matching neither.
            if (peek() == '}') {
                get();
                return widget;
            }
            // Empty items are skipped, so "Button { ;; text: \"a\", }" is valid; nothing demands a
            // separator either, since newlines are eaten by skipSpace and "a: 1 b: 2" parses as
            // two properties.
            if (peek() == ';' || peek() == ',') {
                get();
                continue;
            }
            // Reported at the entry's class name rather than at the end of the text.
            if (atEnd()) failAt(line, column, "'{' of " + className + " is never closed");
            const int itemLine = line_, itemColumn = column_;
            const std::string name = parseName();
            skipSpace();
            // One character after the name decides: ':' makes it a property, '{' a child entry
            // whose class is that name.
            if (peek() == ':') {
                get();
                skipSpace();
                const MarkupValue value = parseValue(0);
                // Properties are applied in the order written, while parsing goes on; a false
                // result from setProperty is reported at the property's name.
                if (!widget->setProperty(name, value))
                    failAt(itemLine, itemColumn, className + " has no property \"" + name + "\"");
            } else if (peek() == '{') {
                // Child depth is one more than the parent's; the child is added only after its
                // whole block parsed.
                widget->addChild(parseWidgetBody(name, itemLine, itemColumn, depth + 1));
            } else {
                fail("expected ':' after the property name \"" + name +
                     "\" or '{' after a class name");
            }
        }
    }

    // Captures the position before the value's first character is consumed, so the value and
    // errors about it point at where it starts.
    MarkupValue newValue(MarkupValue::Kind kind) const {
        MarkupValue v;
        v.kind = kind;
        v.fileName = fileName_;
        v.line = line_;
        v.column = column_;
        return v;
    }

    MarkupValue parseValue(int depth) {
        if (depth > maxDepth) fail("lists nested too deeply");
        const char c = peek();
        if (c == '"') return parseString();
        // A colour keeps only its hex digits: "#c0c0c0" gives text "c0c0c0". Digits stop at the
        // first other character, so "#abc" or "#12345g" gather 3 or 5 and fail at the '#'.
        if (c == '#') {
            MarkupValue v = newValue(MarkupValue::Kind::color);
            get();
            while (!atEnd() && std::isxdigit(static_cast<unsigned char>(peek()))) v.text += get();
            if (v.text.size() != 6 && v.text.size() != 8)
                failAt(v.line, v.column, "a colour is #RRGGBB or #TTRRGGBB");
            return v;
        }
        // Items are comma separated; "[]" gives no items and a trailing comma as in "[1,]" is
        // accepted, because the loop looks for ']' again after each comma.
        if (c == '[') {
            MarkupValue v = newValue(MarkupValue::Kind::list);
            get();
            for (;;) {
                skipSpace();
                if (peek() == ']') {
                    get();
                    return v;
                }
                // An unclosed list is reported at its '['.
                if (atEnd()) failAt(v.line, v.column, "unterminated list");
                v.items.push_back(parseValue(depth + 1));
                skipSpace();
                // Anything else after an item, such as the 2 in "[1 2]", fails at that character.
                if (peek() == ',')
                    get();
                else if (peek() != ']')
                    fail("expected ',' or ']' in a list");
            }
        }
        // A sign, dot or digit starts a number; whether it is well formed is checked in
        // parseNumber.
        if (c == '-' || c == '+' || c == '.' || std::isdigit(static_cast<unsigned char>(c)))
            return parseNumber();
        // Bare words such as true or fill become identifiers; their meaning is left to the
        // widget's setProperty.
        if (isNameStart(c)) {
            MarkupValue v = newValue(MarkupValue::Kind::identifier);
            v.text = parseName();
            return v;
        }
        if (atEnd()) fail("expected a value but the markup ends");
        fail(std::string("unexpected '") + c + "' where a value belongs");
    }

    MarkupValue parseString() {
        // The position is that of the opening quote, which the following get consumes.
        MarkupValue v = newValue(MarkupValue::Kind::string);
        get();
        for (;;) {
            // A string must close on its own line; a raw line break inside is reported at the
            // opening quote.
            if (atEnd() || peek() == '\n') failAt(v.line, v.column, "unterminated string");
            const char c = get();
            if (c == '"') return v;
            if (c != '\\') {
                v.text += c;
                continue;
            }
            // A backslash as the very last character of the text.
            if (atEnd()) failAt(v.line, v.column, "unterminated string");
            const char e = get();
            switch (e) {
                case '"':
                    v.text += '"';
                    break;
                case '\\':
                    v.text += '\\';
                    break;
                case 'n':
                    v.text += '\n';
                    break;
                case 't':
                    v.text += '\t';
                    break;
                // Any other escape, such as \r, fails at the position just after the escape
                // letter.
                default:
                    fail(std::string("unknown escape \\") + e);
            }
        }
    }

    MarkupValue parseNumber() {
        MarkupValue v = newValue(MarkupValue::Kind::number);
        // Only a sign, digits and dots are gathered; an exponent letter ends the scan.
        std::string digits;
        if (peek() == '-' || peek() == '+') digits += get();
        while (!atEnd() && (std::isdigit(static_cast<unsigned char>(peek())) || peek() == '.'))
            digits += get();
        char* end = nullptr;
        v.number = std::strtod(digits.c_str(), &end);
        // strtod must use up the whole gathered text: "1.2.3" stops after "1.2" and fails, and a
        // lone "." or "-" converts nothing.
        if (digits.empty() || end != digits.c_str() + digits.size() || digits == "-" ||
            digits == "+")
            failAt(v.line, v.column, "malformed number \"" + digits + "\"");
        // A name right after the number becomes its unit: "10pt" gives number 10 with text "pt",
        // and "1e3" likewise gives number 1 with unit "e3".
        if (isNameStart(peek())) {
            v.kind = MarkupValue::Kind::dimension;
            v.text = parseName();
        }
        return v;
    }

    std::string_view text_;
    std::string fileName_;
    std::size_t pos_ = 0;
    // Line and column are counted from 1, as editors show them.
    int line_ = 1;
    int column_ = 1;
};

}  // namespace

std::shared_ptr<Widget> parseMarkup(std::string_view text, const std::string& fileName,
                                    Widget* parent) {
    std::shared_ptr<Widget> root;
    {
        // The parser lives only for this parse, also when it fails.
        MarkupParser parser(text, fileName);
        root = parser.parseDocument();
    }
    // The parent is touched only after the whole parse succeeded, so a MarkupError leaves it as it
    // was.
    if (parent) parent->addChild(root);
    return root;
}

}  // namespace ui
