// The entry of a voice package: loading, and the pipeline of one event.
#include "routespeak/voice_package.hpp"

#include <array>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "config/init.hpp"
#include "content/extract/common.hpp"
#include "content/init.hpp"
#include "content/reachable.hpp"
#include "content/types_json.hpp"
#include "modules.hpp"
#include "package_check.hpp"
#include "platform/init.hpp"
#include "prompt/init.hpp"
#include "quote.hpp"
#include "skin.hpp"
#include "text/pattern.hpp"

namespace routespeak {

const Maneuver* InputTable::current_maneuver() const {
    switch (maneuver) {
        case ManeuverSlot::maneuver_1:
            return maneuver_1 ? &*maneuver_1 : nullptr;
        case ManeuverSlot::maneuver_2:
            return maneuver_2 ? &*maneuver_2 : nullptr;
        case ManeuverSlot::none:
            break;
    }
    return nullptr;
}

namespace {

// Reads a module that is one object of texts straight into a TextTable,
// without building the JSON document first: the templates table alone holds
// thousands of rows. The faults are the ones a parsed document would show,
// in the same order: malformed JSON first, then a module that is no object,
// then the first key (in key order) whose last value is not text.
class TextTableReader {
public:
    using json = nlohmann::json;

    TextTable table;

    bool null() { return value_is_not_text(); }
    bool boolean(bool) { return value_is_not_text(); }
    bool number_integer(json::number_integer_t) { return value_is_not_text(); }
    bool number_unsigned(json::number_unsigned_t) { return value_is_not_text(); }
    bool number_float(json::number_float_t, const json::string_t&) { return value_is_not_text(); }
    bool binary(json::binary_t&) { return value_is_not_text(); }
    bool string(json::string_t& value) {
        if (depth_ == 1) {
            // Copied, not moved: the parser keeps reusing its buffer.
            not_text_.erase(key_);
            table.set(key_, value);
        } else if (depth_ == 0) {
            not_object_ = true;
        }
        return true;
    }
    bool start_object(std::size_t) {
        // The module itself is the one object that is welcome.
        if (depth_ != 0) {
            value_is_not_text();
        }
        ++depth_;
        return true;
    }
    bool start_array(std::size_t) {
        value_is_not_text();
        ++depth_;
        return true;
    }
    bool end_object() {
        --depth_;
        return true;
    }
    bool end_array() {
        --depth_;
        return true;
    }
    bool key(json::string_t& key) {
        if (depth_ == 1) {
            key_ = key;
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        malformed_ = std::string("malformed JSON: ") + e.what();
        return false;
    }

    // Throws the module's fault, if it has one.
    void check(const std::string& label) const {
        if (!malformed_.empty()) {
            throw PackageError(label, "", malformed_);
        }
        if (not_object_) {
            throw PackageError(label, "", "expected an object of texts");
        }
        if (!not_text_.empty()) {
            throw PackageError(label, *not_text_.begin(), "value must be text");
        }
    }

private:
    // A value that is no text, or the start of a record or list: at the top
    // the module is no object of texts; as a row's value it is no text;
    // deeper it is part of such a value.
    bool value_is_not_text() {
        if (depth_ == 0) {
            not_object_ = true;
        } else if (depth_ == 1) {
            not_text_.insert(key_);
        }
        return true;
    }

    int depth_ = 0;
    std::string key_;
    std::set<std::string> not_text_;  // keys whose value is, so far, no text
    bool not_object_ = false;
    std::string malformed_;
};

TextTable text_table(const ModuleLoader& loader,
                     std::initializer_list<std::string_view> segments) {
    const std::string content = loader.read(segments);
    TextTableReader reader;
    nlohmann::json::sax_parse(content, &reader);
    reader.check(module_label(segments));
    return std::move(reader.table);
}

Variables variables_table(const nlohmann::json& module, const std::string& label) {
    if (!module.is_object()) {
        throw PackageError(label, "", "expected an object of phrases");
    }
    Variables variables;
    for (const auto& [key, value] : module.items()) {
        if (value.is_string()) {
            variables.set_text(key, value.get<std::string>());
        } else if (value.is_null()) {
            throw PackageError(label, key, "phrase must not be null");
        } else {
            variables.set_value(key, value);
        }
    }
    return variables;
}

const std::string kEmpty;

// The audio folder goes into the quoted parameter of an escape sequence,
// `\audio="<folder>/<file>"\`: a control byte, a double quote or a backslash
// in it would end or open a sequence of the TTS engine.
void check_audio_folder(std::string_view folder) {
    for (const char c : folder) {
        if (static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\') {
            throw PackageError("", "audio_files_path_absolute",
                               "the audio folder must not hold a control byte (0x00-0x1F), "
                               "a double quote or a backslash");
        }
    }
}

}  // namespace

struct VoicePackage::Impl final : LanguageSource {
    std::filesystem::path folder;
    ModuleLoader loader;
    InputTable input;
    RulesTable rules;

    // Each language's tables, loaded and checked together on first use.
    std::map<std::string, LanguageTables, std::less<>> languages;
    std::map<std::string, TextTable, std::less<>> formats;
    std::string language_code;  // of the call in progress
    std::string manifest_language_code;  // as the manifest set it
    // The entry of `languages` for `language_code`, once checked: calls in
    // one language find their tables without a lookup.
    const LanguageTables* current = nullptr;
    // The entry of `formats` last used, found again without a lookup.
    const TextTable* current_format = nullptr;
    std::string_view current_format_name;  // its key in `formats`
    std::string audio_path;  // the host's audio folder with its separator

    // The prompt tables of the last call and of the call in progress: a call
    // builds its table in the other slot and makes it the last one when it
    // succeeds, so no table is moved.
    std::array<std::optional<PromptTable>, 2> prompts;
    std::size_t last = 0;
    // The buffers of the sentence and of its adapted form, kept from call to
    // call.
    std::string sentence;
    std::string adapted;
    const std::optional<PromptTable>& last_prompt() const { return prompts[last]; }
    bool wrote = false;

    // Takes the host's language code for the call; a new one is checked and
    // looked up on first use.
    void take_language_code() {
        const std::string_view code = get_language_code(input);
        if (code != language_code) {
            language_code.assign(code);
            current = nullptr;
        }
    }

    explicit Impl(std::filesystem::path root) : folder(root), loader(std::move(root)) {}

    // A code other than the manifest's is the host's: the fault is then the
    // host's value, not the package's.
    void check_language_code() const {
        if (!is_language_code(language_code)) {
            const std::string what = "not a language code (xx-YY): " + quoted_host_text(language_code);
            if (language_code == manifest_language_code) {
                throw PackageError("skin.json", "main_attribute_array.language_code", what);
            }
            throw PackageError("main_attribute_array", "language_code", what);
        }
    }

    // The tables of the call's language, loaded and checked together on
    // first use: a defect of any of them fails the first use of the
    // language (the load, for the manifest's language), never a sentence.
    const LanguageTables& current_language() {
        if (current == nullptr) {
            check_language_code();
            auto it = languages.find(language_code);
            if (it == languages.end()) {
                it = languages.emplace(language_code, load_language()).first;
            }
            current = &it->second;
        }
        return *current;
    }

    const TextTable& templates() override { return current_language().templates; }

    const LanguageTables& tables() override { return current_language(); }

    // The call's language, read and checked.
    LanguageTables load_language() const {
        const Mods* mods = find_language_mods(language_code);
        if (mods == nullptr) {
            throw PackageError("translations/" + language_code + "/mods", "",
                               "the engine has no hooks module for this language");
        }
        const std::string_view code(language_code);
        const auto variables = {std::string_view("translations"), code,
                                std::string_view("variables")};
        const auto clauses = {std::string_view("translations"), code,
                              std::string_view("clauses")};
        LanguageTables tables;
        tables.language_code = language_code;
        tables.variables = variables_table(loader.load(variables), module_label(variables));
        tables.clauses_file = module_label(clauses);
        tables.clauses = text_table(loader, clauses);
        const auto templates = {std::string_view("translations"), code,
                                std::string_view("templates")};
        tables.templates_file = module_label(templates);
        tables.templates = text_table(loader, templates);
        tables.mods = mods;
        const auto keys = {std::string_view("translations"), code, std::string_view("keys")};
        const std::optional<nlohmann::json> own_keys = loader.try_load(keys);
        check_language_tables(
            tables, expected_phrase_ids(own_keys ? &*own_keys : nullptr, module_label(keys)),
            module_label(keys));
        return tables;
    }

    const TextTable& format_table(std::string_view format) {
        if (current_format != nullptr && same_text(format, current_format_name)) {
            return *current_format;
        }
        auto it = formats.find(format);
        if (it == formats.end()) {
            if (!is_output_format(format)) {
                throw PackageError("voice_settings", "tts_output_format",
                                   "unknown output format " + quoted_host_text(format));
            }
            const auto segments = {std::string_view("platform"), format,
                                   std::string_view("variables")};
            TextTable table = text_table(loader, segments);
            check_format_table(format, table, module_label(segments));
            it = formats.emplace(std::string(format), std::move(table)).first;
        }
        current_format_name = it->first;
        current_format = &it->second;
        return it->second;
    }

    std::string_view audio_folder() {
        const std::optional<std::string>& host_folder = input.audio_files_path_absolute;
        const std::string_view folder = host_folder ? std::string_view(*host_folder) : kEmpty;
        // The path of the last call stands while the folder stays the same:
        // it was checked then.
        if (audio_path.size() == folder.size() + 1 &&
            std::string_view(audio_path).substr(0, folder.size()) == folder) {
            return audio_path;
        }
        check_audio_folder(folder);
        audio_path.assign(folder);
        audio_path += static_cast<char>(std::filesystem::path::preferred_separator);
        return audio_path;
    }

    void get_text_output();
};

void VoicePackage::Impl::get_text_output() {
    wrote = false;
    input.maneuver = ManeuverSlot::maneuver_1;
    auto message = extract(input);
    if (!message) {
        return;
    }
    auto next_message = extract_next_message(input, *message);
    for (std::optional<MessageTable>* m : {&message, &next_message}) {
        if (*m && (*m)->roundabout_exit_number) {
            take_language_code();
            drop_unspoken_exit_number(**m, tables().variables);
        }
        if (*m && (*m)->distance.formatted_value_in_units) {
            take_language_code();
            drop_unspoken_distance(**m, tables());
        }
    }

    static const TextMap kNoSettings;
    const TextMap& settings = input.voice_settings ? *input.voice_settings : kNoSettings;
    const SelectionRules selection_rules = get_selection_rules(rules, settings);

    std::optional<PromptTable>& prompt_table = prompts[1 - last];
    select_into(prompt_table, *message, next_message ? &*next_message : nullptr, selection_rules);

    take_language_code();
    static const std::string kOutputFormat = "tts_output_format";
    std::string_view output_format = "ssml";
    if (auto it = settings.find(kOutputFormat); it != settings.end()) {
        output_format = it->second;
    }

    try {
        realize_into(sentence, prompt_table ? &*prompt_table : nullptr, *this, output_format);
    } catch (const text::PatternError& e) {
        throw PackageError("translations/" + language_code + "/mods", "", e.what());
    }

    // An empty sentence needs no format table, so an unknown format only
    // fails a call that has something to say.
    if (sentence.empty()) {
        adapted.clear();
    } else {
        const TextTable& format = format_table(output_format);
        adapt_into(adapted, sentence, format, audio_folder(), plain_text_of(output_format));
    }
    last = 1 - last;
    // The result takes the new text's buffer and hands its old one to the
    // next call.
    input.result_list.resize(1);
    input.result_list.front().swap(adapted);
    wrote = true;
}

VoicePackage::VoicePackage(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
VoicePackage::VoicePackage(VoicePackage&&) noexcept = default;
VoicePackage& VoicePackage::operator=(VoicePackage&&) noexcept = default;
VoicePackage::~VoicePackage() = default;

VoicePackage VoicePackage::load(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        throw PackageError(folder.string(), "", "not a voice package folder");
    }
    auto impl = std::make_unique<Impl>(folder);
    try {
        impl->rules = RulesTable::from_json(impl->loader.load({"config", "rules"}));
    } catch (const std::invalid_argument& e) {
        throw PackageError("config/rules.json", "", e.what());
    }
    run_skin(impl->loader.load({"skin"}), impl->input);
    check_manifest(impl->input);
    impl->manifest_language_code = get_language_code(impl->input);
    // Everything the package holds is read and checked now: the manifest's
    // language and every output format.
    impl->take_language_code();
    impl->current_language();
    for (const std::string_view format : {"ssml", "raw", "tts01"}) {
        impl->format_table(format);
    }
    return VoicePackage(std::move(impl));
}

InputTable& VoicePackage::input() noexcept { return impl_->input; }
const InputTable& VoicePackage::input() const noexcept { return impl_->input; }
void VoicePackage::get_text_output() { impl_->get_text_output(); }
const std::vector<std::string>& VoicePackage::result_list() const noexcept {
    return impl_->input.result_list;
}
bool VoicePackage::last_call_wrote() const noexcept { return impl_->wrote; }

std::string VoicePackage::apply_sentence_hook(std::string sentence) {
    impl_->take_language_code();
    return impl_->tables().mods->apply_language_specific_mods(std::move(sentence));
}

std::string VoicePackage::distance_phrase(std::string_view distance,
                                          std::string_view unit_phrase_id) {
    impl_->take_language_code();
    const LanguageTables& tables = impl_->tables();
    return tables.mods->get_distance_phrase(distance, unit_phrase_id, tables.variables);
}

std::vector<std::string> VoicePackage::reachable_prompt_ids() const {
    return routespeak::reachable_prompt_ids(impl_->rules);
}

bool VoicePackage::has_template(std::string_view prompt_id) {
    impl_->take_language_code();
    return impl_->templates().find(prompt_id) != nullptr;
}

const std::filesystem::path& VoicePackage::folder() const noexcept { return impl_->folder; }

std::optional<std::string> VoicePackage::last_prompt_id() const {
    return impl_->last_prompt() ? impl_->last_prompt()->prompt_id : std::nullopt;
}

nlohmann::json VoicePackage::last_prompt_table() const {
    return impl_->last_prompt() ? to_json(*impl_->last_prompt()) : nlohmann::json();
}

}  // namespace routespeak
