/*
 * Turns grammar codes into readable labels, adds usage hints to headwords, and looks for typed
 * commands in a text. The wording sits in packed constants: items parted by "|" and, where there
 * are two languages, English before "//" and Spanish after it in the same order. Items are picked
 * by position, so inserting or moving one changes what the codes behind it mean. Category labels
 * follow the language the caller passes, while headword hints and commands follow the interface
 * language. Verb labels may also correct the person in the caller's record.
 */
#include "qtxpro/base/GrammarTexts.h"

#include <string>
#include <vector>

#include "common/CaracteresEspanoles.h"
#include "common/Textos.h"

namespace parlino {
namespace {

// The lists' item positions are the codes they name (less one where the
// code counts from 1).
constexpr const char* kTenses =
    "Present Indicative|Imperfect Indicative|Preterite Indicative|Future Indicative|"
    "Conditional Indicative|Present Subjunctive|Imperfect Subjunctive|Imperfect Subjunctive 2|"
    "Imperative|Present Perfect Indicative|Past Perfect Indicative|"
    "Preterite Perfect Indicative|Future Perfect Indicative|Conditional Perfect Indicative|"
    "Present Perfect Subjunctive|Past Perfect Subjunctive|Past Perfect Subjunctive 2//"
    "Presente Indicativo|Imperfecto Indicativo|Pret\xE9rito Indicativo|Futuro Indicativo|"
    "Potencial Simple Indicativo|Presente Subjuntivo|Imperfecto Subjuntivo|"
    "Imperfecto Subjuntivo 2|Imperativo|Presente Perfecto Indicativo|"
    "Pluscuamperfecto Indicativo|Pret\xE9rito Anterior Indicativo|Futuro Perfecto Indicativo|"
    "Potencial Compuesto Indicativo|Presente Perfecto Subjuntivo|Pluscuamperfecto Subjuntivo|"
    "Pluscuamperfecto Subjuntivo 2";
constexpr const char* kAdjectiveKinds =
    "Qualifying Adjective (with Estar)|Demonstrative Adjective|Quantity Adjective|"
    "Possessive Adjective|Undetermined Adjective|Cardinal Number|Number Adjective|"
    "Qualifying Adjective (with Ser)//Adjetivo Calificativo (con Estar)|Adjetivo Demostrativo|"
    "Adjetivo Cuantitativo|Adjetivo Posesivo|Adjetivo Indeterminado|N\xFAmero Cardinal|"
    "Adjetivo Numeral|Adjetivo Calificativo (con Ser)";
constexpr const char* kConjunctionKinds =
    "Copulative Conjunction|Disjunctive Conjunction|Adversative Conjunction|"
    "Causal Conjunction|Consecutive Conjunction|Conditional Conjunction//"
    "Conjunci\xF3n Copulativa|Conjunci\xF3n Disjuntiva|Conjunci\xF3n Adversativa|"
    "Conjunci\xF3n Causale|Conjunci\xF3n Consecutiva|Conjunci\xF3n Condicional";
constexpr const char* kAdverbKinds =
    "Place Adverb|Time Adverb|Manner Adverb|Quantity Adverb|"
    "Interrogative or Exclamatory Adverb//Adverbio de Lugar|Adverbio de Tiempo|"
    "Adverbio de Modo|Adverbio de Cantidad|Adverbio Interrogativo o Exclamativo";
constexpr const char* kPronounKinds =
    "Personal Pronoun|Derivative of Personal Pronoun|Possessive Pronoun|Demonstrative Pronoun|"
    "Relative Pronoun|Interrogative Pronoun|Indefinite Pronoun//Pronombre Personal|"
    "Derivado de Pronombre Personal|Pronombre Posesivo|Pronombre Demostrativo|"
    "Pronombre Relativo|Pronombre Interrogativo|Pronombre Indefinido";
// Some literals are split after a hex escape, as in "\xED" "a", because the escape takes in as
// many hex digits as follow; unsplit, the letter "a" would become part of the number. Letters such
// as "n" or "s" end the escape by themselves.
constexpr const char* kNounKinds =
    "Concrete Noun|Abstract Noun (Concept or Idea)|Abstract Noun (Feeling)|"
    "Proper Noun (Geography)|Proper Noun (Person)|Animal Noun|Profession Noun|Person Noun|"
    "Group Noun//Sustantivo Concreto|Sustantivo Abstracto (Concepto o Idea)|"
    "Sustantivo Abstracto (Sensaci\xF3n)|Nombre Propio (Geograf\xED" "a)|"
    "Nombre Propio (Persona)|Sustantivo de Animal|Sustantivo de Profesi\xF3n|"
    "Sustantivo de Persona|Sustantivo de Grupo";
constexpr const char* kArticleKinds =
    "Definite Article|Indefinite Article//Art\xED" "culo Definido|Art\xED" "culo Indefinido";
constexpr const char* kVerbKinds =
    "Transitive Verb|Transitive Impersonal Verb|Defective Verb|"
    "Transitive and Intransitive Verb|Copulative Verb|Reflex Verb|Reflexive Verb|"
    "Impersonal Verb|Intransitive Verb//Verbo Transitivo|Verbo Impersonal Transitivo|"
    "Verbo Defectivo|Verbo Transitivo e Intransitivo|Verbo Copulativo|Verbo Reflejo|"
    "Verbo Reflexivo|Verbo Impersonal|Verbo Intransitivo";
// Indexed by the part of speech itself, with nothing subtracted. The empty item holds position 4,
// which keeps Pronoun at 5 and Verb at 9; the abbreviated list has the same gap and must stay in
// step.
constexpr const char* kPartsOfSpeech =
    "Adjective|Conjunction|Adverb|Interjection||Pronoun|Preposition|Noun|Article|Verb//"
    "Adjetivo|Conjunci\xF3n|Adverbio|Interjecci\xF3n||Pronombre|Preposici\xF3n|Sustantivo|"
    "Art\xED" "culo|Verbo";
constexpr const char* kPartsOfSpeechAbbreviated =
    "Adj|Cnj|Adv|Int||Pro|Pre|Nou|Art|Vrb//Adj|Cnj|Adv|Int||Pro|Pre|Sus|Art|Vrb";
constexpr const char* kGenders =
    "Masculine|Feminine|No Gender|Both Genders//Masculino|Femenino|Sin G\xE9nero|"
    "Ambos G\xE9neros";
constexpr const char* kNumbers =
    "Singular|Plural";
// Position 0 is an empty item, so an adjective with object kind 0 gets no hint. The two verb lists
// below use the same codes but say "(any)" or "(cualquiera)" there.
constexpr const char* kObjectKinds =
    "| (person or physical thing)| (abstract thing only)| (somebody)|"
    " (person or abstract thing)| (physical thing only)| (something)//|"
    " (persona o cosa f\xEDsica)| (s\xF3lo cosa abstracta)| (alguien)|"
    " (persona o cosa abstracta)| (s\xF3lo cosa f\xEDsica)| (algo)";
constexpr const char* kVerbObjectKinds =
    " + (any)| + (person or physical thing)| + (abstract thing only)| + (somebody)|"
    " + (person or abstract thing)| + (physical thing only)| + (something)// + (cualquiera)|"
    " + (persona o cosa f\xEDsica)| + (s\xF3lo cosa abstracta)| + (alguien)|"
    " + (persona o cosa abstracta)| + (s\xF3lo cosa f\xEDsica)| + (algo)";
constexpr const char* kVerbSubjectKinds =
    "(any) + |(person or physical thing) + |(abstract thing only) + |(somebody) + |"
    "(person or abstract thing) + |(physical thing only) + |(something) + //(cualquiera) + |"
    "(persona o cosa f\xEDsica) + |(s\xF3lo cosa abstracta) + |(alguien) + |"
    "(persona o cosa abstracta) + |(s\xF3lo cosa f\xEDsica) + |(algo) + ";
constexpr const char* kPastParticiple =
    "Past Participle//Participio Pasado";
constexpr const char* kGerund =
    "Gerund//Gerundio";
constexpr const char* kPhrasesAndSayings =
    "Phrases && Sayings//Frases y Dichos";
constexpr const char* kPluralAndFeminineOf =
    "(Plural and Feminine of) //(Plural y Femenino de) ";
constexpr const char* kPluralOf =
    "(Plural of) //(Plural de) ";
constexpr const char* kFeminineOf =
    "(Feminine of) //(Femenino de) ";
constexpr const char* kPlusAdjective =
    " + (adjective)// + (adjetivo)";
constexpr const char* kPlusVerb =
    " + (Verb)// + (Verbo)";
constexpr const char* kSomebodyPlus =
    "(somebody) + //(alguien) + ";
constexpr const char* kCommandPrefix =
    "execute //ejecutar ";
// FindTypedCommand reports a command by its position here, so both halves need the same order:
// "print" and "imprimir" are both 20.
constexpr const char* kCommands =
    "search|clear text|browser down|browser up|browser page down|browser page up|type|"
    "select verb|select noun|select adjective|select adverb|select pronoun|select preposition|"
    "select conjunction|select article|select interjection|normal view|tree view|add new word|"
    "add new translation|print|help|home|back|forward|favorites|add to favorites|"
    "previous word|next word|thesaurus|conjugator|spanish accents|general options|"
    "search options|cut|copy|paste|interface language|translation direction|change output|"
    "meanings language|root expressions|related expressions|stop|exit|minimize|maximize|"
    "restore|previous verb|next verb|previous translation|next translation|dictionary|"
    "verb tense|interrogative|negative|formal|color code|maximum synonyms|expand tree|"
    "collapse tree|starting with|ending with|containing|all parts of speech|level 1|level 2|"
    "level 3|level 4|level 5|all levels//buscar|borrar texto|navegador abajo|navegador arriba|"
    "navegador p\xE1gina abajo|navegador p\xE1gina arriba|teclear|escoger verbo|"
    "escoger sustantivo|escoger adjetivo|escoger adverbio|escoger pronombre|"
    "escoger preposici\xF3n|escoger conjunci\xF3n|escoger art\xED" "culo|"
    "escoger interjecci\xF3n|vista normal|vista \xE1rbol|agregar palabra|"
    "agregar traducci\xF3n|imprimir|ayuda|casa|atr\xE1s|adelante|favoritas|"
    "agregar a favoritas|palabra anterior|palabra siguiente|sin\xF3nimos|conjugador|"
    "acentos en espa\xF1ol|opciones generales|opciones de b\xFAsqueda|cortar|copiar|pegar|"
    "idioma interfaz|direcci\xF3n de traducci\xF3n|cambiar resultado|idioma acepciones|"
    "expresiones derivadas|expresiones relacionadas|detener|salir|minimizar|maximizar|"
    "restaurar|verbo anterior|verbo siguiente|traducci\xF3n anterior|traducci\xF3n siguiente|"
    "diccionario|tiempo de verbo|interrogativo|negativo|formal|c\xF3" "digo de colores|"
    "m\xE1ximo de sin\xF3nimos|expandir \xE1rbol|colapsar \xE1rbol|comienzan con|terminan con|"
    "contienen|todas las partes|nivel 1|nivel 2|nivel 3|nivel 4|nivel 5|todos los niveles";

std::string Item(bool english, const char* list, int32_t index) {
  std::vector<std::string> items;
  SplitLanguageList(english, list, items, true);
  return GetStringListItem(&items, index);
}

// For texts that follow the interface language, whatever the language of the entry.
std::string InterfaceItem(const char* list, int32_t index) {
  return Item(InterfaceIsEnglish(), list, index);
}

// "2nd pers plural", "2a pers plural".
std::string PersonText(bool english, uint8_t person) {
  // Persons 4 to 6 are the plural of 1 to 3, so 5 gives 2 and "2nd pers plural". The caller must
  // pass 1 to 6: p - 1 indexes three suffixes, and 0 would read before the array.
  const int32_t p = person > 3 ? person - 3 : person;
  std::string text = std::to_string(p);
  if (english) {
    static constexpr const char* kSuffixes[] = {"st ", "nd ", "rd "};
    text += kSuffixes[p - 1];
  } else {
    text += "a ";
  }
  text += person <= 3 ? "pers singular" : "pers plural";
  return text;
}

std::string VerbFormText(bool english, TRegistroPalabra& entry) {
  // A reference into the caller's record: the correction on the next line stays there after the
  // call, and it happens even for participles and gerunds, whose text names no person.
  uint8_t& person = entry.Flexion[1];
  if (person == 0 || person > 6) person = 1;
  const uint8_t tense = entry.Flexion[0];
  if (tense == 20) return SelectLanguageText(english, kPastParticiple);
  if (tense == 21) return SelectLanguageText(english, kGerund);
  // Tenses count from 1, the list from 0: tense 6 with person 5 reads "Present Subjunctive 2nd
  // pers plural". Codes outside the handled values give an empty text.
  if (tense >= 1 && tense <= 19) {
    return Item(english, kTenses, tense - 1) + " " + PersonText(english, person);
  }
  return {};
}

// Gives the finer label for a subcategory, or an empty text for parts of speech that have no such
// list; GetCategoryText then falls back on the plain name.
std::string KindText(bool english, uint8_t partOfSpeech, int32_t s) {
  switch (partOfSpeech) {
    case PartOfSpeech::Adjective:
      // Codes from 6 up drop by 3 instead of 1: code 8 gives position 5, "Cardinal Number", and
      // code 10 gives position 7, "Qualifying Adjective (with Ser)". Codes 6 and 7 therefore read
      // the same as 4 and 5.
      return Item(english, kAdjectiveKinds, s <= 5 ? s - 1 : s - 3);
    case PartOfSpeech::Conjunction:
      return Item(english, kConjunctionKinds, s - 1);
    case PartOfSpeech::Adverb:
      return Item(english, kAdverbKinds, s - 1);
    case PartOfSpeech::Pronoun:
      return Item(english, kPronounKinds, s - 1);
    case PartOfSpeech::Noun:
      return Item(english, kNounKinds, s - 1);
    case PartOfSpeech::Article:
      return Item(english, kArticleKinds, s - 1);
    case PartOfSpeech::Verb:
      // Codes 1 and 2 both read "Transitive Verb".
      if (s >= 2 && s <= 8) {
        s -= 1;
      } else if (s >= 9) {
        // With the final s - 1, code 9 lands on position 6, "Reflexive Verb", just as code 8 does,
        // and code 11 lands on position 8, "Intransitive Verb".
        s -= 2;
      }
      return Item(english, kVerbKinds, s - 1);
    default:
      return {};
  }
}

bool HoldsBlankOrHyphen(std::string_view text) {
  return text.find_first_of(" -") != std::string_view::npos;
}

// Without a blank, find gives npos and substr returns the whole text; AfterFirstWord is then
// empty. Both return views, valid only as long as the caller's text.
std::string_view FirstWord(std::string_view text) { return text.substr(0, text.find(' ')); }

std::string_view AfterFirstWord(std::string_view text) {
  const size_t blank = text.find(' ');
  return blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
}

// "(Plural and Feminine of) ", "(Plural of) " or "(Feminine of) " before the
// headword, as the flags say; the headword alone without them.
std::string WithInflectionPrefix(std::string_view headword, bool pluralOf, bool feminineOf) {
  const char* prefix = pluralOf && feminineOf ? kPluralAndFeminineOf
                       : pluralOf             ? kPluralOf
                       : feminineOf           ? kFeminineOf
                                              : nullptr;
  std::string text = prefix != nullptr ? InterfaceText(prefix) : std::string();
  text += headword;
  return text;
}

}  // namespace

std::string_view TenseListText() { return kTenses; }

// `english` chooses the language of the label, `englishEntry` tells the language of the word
// described. An entry with a tense code is labelled as a verb form at once, and the other
// arguments are then ignored.
std::string GetCategoryText(bool english, bool englishEntry, uint8_t partOfSpeech,
                            uint8_t subcategory, uint8_t gender, uint8_t number,
                            TRegistroPalabra* entry, bool abbreviated) {
  if (entry != nullptr && entry->Flexion[0] != 0) return VerbFormText(english, *entry);

  std::string text;
  if (subcategory != 0) text = KindText(english, partOfSpeech, subcategory);
  // KindText has no list for interjections, so this test alone separates a phrase from a single
  // word. It needs the entry's text; with a null entry the plain name is used.
  if (partOfSpeech == PartOfSpeech::Interjection && entry != nullptr &&
      HoldsBlankOrHyphen(TextoDePalabra(*entry))) {
    text = SelectLanguageText(english, kPhrasesAndSayings);
  }
  if (text.empty()) {
    text = Item(english, abbreviated ? kPartsOfSpeechAbbreviated : kPartsOfSpeech, partOfSpeech);
  }
  if (partOfSpeech == PartOfSpeech::Noun) {
    // Gender goes in front and is left out for English words: a Spanish noun with gender 2 and
    // subcategory 1 reads "Feminine - Concrete Noun". Code 0 means nothing to show, and must not
    // reach the lists as position -1.
    if (!englishEntry && gender != 0) text = Item(english, kGenders, gender - 1) + " - " + text;
    if (number != 0) text += " - " + Item(english, kNumbers, number - 1);
  }
  return text;
}

// The part of speech decides first; only verbs go on to the phrase patterns, and only verbs that
// match none of those reach the construction codes. Whatever has no hint returns the bare
// headword.
std::string GetHeadwordWithUsage(bool englishEntry, std::string_view headword,
                                 std::string_view translation, uint8_t partOfSpeech,
                                 uint8_t construction, uint8_t englishObjectKind,
                                 uint8_t spanishObjectKind, uint8_t phraseKind, bool pluralOf,
                                 bool feminineOf) {
  const std::string word(headword);
  switch (partOfSpeech) {
    case PartOfSpeech::Adjective:
      if (englishEntry) return word + InterfaceItem(kObjectKinds, englishObjectKind);
      // For a Spanish adjective the inflection prefix replaces the object hint, so the two never
      // appear together. English adjectives ignore both flags.
      if (pluralOf || feminineOf) return WithInflectionPrefix(headword, pluralOf, feminineOf);
      return word + InterfaceItem(kObjectKinds, spanishObjectKind);
    case PartOfSpeech::Noun:
      return WithInflectionPrefix(headword, pluralOf, feminineOf);
    case PartOfSpeech::Verb:
      break;
    default:
      return word;
  }

  const bool hasBlank = headword.find(' ') != std::string_view::npos;
  // The pattern needs a second word to split at: "take away" becomes "take ____ away ____". A
  // one-word verb with the same phrase kind falls through to its construction.
  if (hasBlank && phraseKind == 1) {
    return std::string(FirstWord(headword)) + " ____ " + std::string(AfterFirstWord(headword)) +
           " ____";
  }
  if (hasBlank && phraseKind == 2) {
    // Object kind 3 stands for a person here, as in the lists above, so "pick up" becomes "pick
    // (somebody) up"; other kinds read "(thing)".
    return std::string(FirstWord(headword)) +
           (englishObjectKind == 3 ? " (somebody) " : " (thing) ") +
           std::string(AfterFirstWord(headword));
  }
  switch (construction) {
    case 1:
    case 2:
      return word +
             InterfaceItem(kVerbObjectKinds, englishEntry ? englishObjectKind : spanishObjectKind);
    case 3:
    case 10:
      return "(it) + " + word;
    case 6:
      return word + InterfaceText(kPlusAdjective);
    case 8:
    case 9:
    case 11: {
      // Tested before the kinds are used as positions, since the subject list ends at position 6.
      if (englishObjectKind == 14) return word + InterfaceText(kPlusVerb);
      const bool beVerb = translation.starts_with("Ser") || translation.starts_with("Estar");
      if (spanishObjectKind == 5 && englishEntry && beVerb && !hasBlank) {
        return "(be) + " + word + "(ing)";
      }
      // For a Spanish verb, kind 3 names a person directly, while kind 5 defers to the English
      // kind. Both routes give the same "(somebody) + " in front.
      if (!englishEntry && construction == 11 &&
          (spanishObjectKind == 3 || (spanishObjectKind == 5 && englishObjectKind == 3))) {
        return InterfaceText(kSomebodyPlus) + word;
      }
      // A Spanish entry uses its own kind unless that is 5, when the English one takes over:
      // Spanish 5 with English 6 puts "(something) + " before the verb.
      const uint8_t kind =
          englishEntry || spanishObjectKind == 5 ? englishObjectKind : spanishObjectKind;
      return InterfaceItem(kVerbSubjectKinds, kind) + word;
    }
    default:
      return word;
  }
}

// Searches for the prefix and a command together, ignoring case. List order decides between
// several matches, not their place in the text. Without a match, index is -1, position is 0 and
// the result is empty.
std::string FindTypedCommand(std::string_view text, int32_t& index, int32_t& position) {
  index = -1;
  position = 0;
  const std::string lower = SpanishLowerCaseText(text);
  const std::string prefix = InterfaceText(kCommandPrefix);
  std::vector<std::string> commands;
  SplitInterfaceList(kCommands, commands, true);
  for (size_t i = 0; i < commands.size(); ++i) {
    const std::string wanted = prefix + commands[i];
    const size_t at = lower.find(wanted);
    if (at == std::string::npos) continue;
    std::string result;
    // Position counts from 1 and takes in one preceding blank, which is also put into the result.
    // In English, "please execute print" matches at offset 7, so position goes from 8 to 7, the
    // result is " execute print" and index is 20.
    position = static_cast<int32_t>(at) + 1;
    if (at > 0 && lower[at - 1] == ' ') {
      position -= 1;
      result = " ";
    }
    index = static_cast<int32_t>(i);
    return result + wanted;
  }
  return {};
}

void ClearPartOfSpeechIndexTable(TPartOfSpeechIndexTable& table) {
  // Each cell becomes -1, which is no valid list position, so a cleared cell differs from one that
  // holds position 0.
  for (auto& row : table) {
    for (int32_t& cell : row) cell = -1;
  }
}

}  // namespace parlino
