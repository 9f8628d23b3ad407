#include "numfield/numfield.h"

#include "numfield/errors.h"

namespace zelmarith {

namespace {
char g_separator = '.';
}

char DecimalSeparator() { return g_separator; }
void SetDecimalSeparator(char separator) { g_separator = separator; }
char SeparatorForDecimalMark(std::string_view mark) { return mark == "," ? ',' : '.'; }

double TextToReal(std::string_view text, char separator)
{
    (void)separator;
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");  // TODO
}

std::string FormatGeneral(double value, int precision, char separator)
{
    (void)value; (void)precision; (void)separator;
    return "0";  // TODO
}

}  // namespace zelmarith
