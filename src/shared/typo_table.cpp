/*
 * Holds the 243 built-in typo and correction pairs as Latin-1 literals in a fixed, read-only
 * array, and hands them to a SpellChecker. Keys are lowercase and may span two words, while a
 * correction may add a capital ("i" becomes "I") or split a run-together word ("atthe" becomes "at
 * the"). The array is not sorted, so any lookup by typo would have to scan it; lookup by slot uses
 * index n - 1. LoadTypoTable is its only consumer here, and it keeps the array order.
 */
#include "shared/typo_table.h"

#include "platform/spelling/spell_checker.h"

// std::array rejects more than 243 initializers at compile time. With fewer, the last slots would
// hold null pointers and be passed on as they are. Keep each commented group at 20 pairs so the
// markers stay true: slot 101 is TypoTable[100], {"i", "I"}, the first pair after the "81-100"
// group. The last group holds only three, slots 241 to 243. Adding a pair also means raising
// TypoSlotCount, since the array size comes from it.
const std::array<TypoEntry, TypoSlotCount> TypoTable{{
    // 1-20
    {"abbout", "about"}, {"abotu", "about"}, {"absecce", "absence"}, {"accesories", "accessories"},
    {"accidant", "accident"}, {"accross", "across"}, {"acheive", "achieve"},
    {"acheived", "achieved"}, {"adn", "and"}, {"advanage", "advantage"}, {"affraid", "afraid"},
    {"agian", "again"}, {"agressive", "aggressive"}, {"ahppen", "happen"}, {"ahve", "have"},
    {"almsot", "almost"}, {"alot", "a lot"}, {"alway", "always"}, {"amke", "make"}, {"anbd", "and"},
    // 21-40
    {"anual", "annual"}, {"apparant", "apparent"}, {"asthe", "as the"}, {"atthe", "at the"},
    {"awya", "away"}, {"bakc", "back"}, {"becaus", "because"}, {"begining", "beginning"},
    {"betwen", "between"}, {"bve", "be"}, {"certian", "certain"}, {"chaneg", "change"},
    {"cheif", "chief"}, {"chekc", "check"}, {"circut", "circuit"}, {"claer", "clear"},
    {"cliant", "client"}, {"cna", "can"}, {"completness", "completeness"}, {"comtain", "contain"},
    // 41-60
    {"conferance", "conference"}, {"coudl", "could"}, {"cpoy", "copy"}, {"cxan", "can"},
    {"decison", "decision"}, {"diaplay", "display"}, {"divsion", "division"}, {"doese", "does"},
    {"doign", "doing"}, {"doller", "dollar"}, {"drnik", "drink"}, {"efel", "feel"}, {"ehr", "her"},
    {"enought", "enough"}, {"equippment", "equipment"}, {"esle", "else"},
    {"especally", "especially"}, {"excellant", "excellent"}, {"excercise", "exercise"},
    {"excitment", "excitement"},
    // 61-80
    {"exhcange", "exchange"}, {"experiance", "experience"}, {"eyt", "yet"},
    {"familair", "familiar"}, {"familar", "familiar"}, {"feild", "field"}, {"feilds", "fields"},
    {"fidn", "find"}, {"firts", "first"}, {"fora", "for a"}, {"forthe", "for the"},
    {"forwrds", "forwards"}, {"freind", "friend"}, {"frmo", "from"}, {"furneral", "funeral"},
    {"fwe", "few"}, {"gaurd", "guard"}, {"gerat", "great"}, {"geting", "getting"},
    {"gievn", "given"},
    // 81-100
    {"gonig", "going"}, {"goverment", "government"}, {"grwo", "grow"}, {"guidlines", "guidelines"},
    {"hadbeen", "had been"}, {"haev", "have"}, {"hasbeen", "has been"}, {"hda", "had"},
    {"helpfull", "helpful"}, {"hesaid", "he said"}, {"hewas", "he was"}, {"hge", "he"},
    {"hlep", "help"}, {"hsa", "has"}, {"hsi", "his"}, {"hte", "the"}, {"htey", "they"},
    {"htis", "this"}, {"hvae", "have"}, {"hwich", "which"},
    // 101-120
    {"i", "I"}, {"idae", "idea"}, {"ihs", "his"}, {"imediate", "immediate"},
    {"importent", "important"}, {"inthe", "in the"}, {"isthe", "is the"}, {"itis", "it is"},
    {"jsut", "just"}, {"judment", "judgment"}, {"knowldge", "knowledge"}, {"knwo", "know"},
    {"lastyear", "last year"}, {"lenght", "length"}, {"levle", "level"}, {"liek", "like"},
    {"likly", "likely"}, {"lisence", "license"}, {"loev", "love"}, {"maintenence", "maintenance"},
    // 121-140
    {"makeing", "making"}, {"managment", "management"}, {"merchent", "merchant"},
    {"mesage", "message"}, {"mispell", "misspell"}, {"mkae", "make"}, {"morgage", "mortgage"},
    {"mroe", "more"}, {"mysefl", "myself"}, {"myu", "my"}, {"necesary", "necessary"},
    {"nkow", "know"}, {"nver", "never"}, {"nwo", "now"}, {"obediant", "obedient"},
    {"ocasion", "occasion"}, {"occured", "occurred"}, {"ocur", "occur"}, {"ohter", "other"},
    {"omre", "more"},
    // 141-160
    {"oneof", "one of"}, {"onepoint", "one point"}, {"onthe", "on the"}, {"onyl", "only"},
    {"orginized", "organized"}, {"orginize", "organize"}, {"otehr", "other"}, {"otu", "out"},
    {"peice", "piece"}, {"permanant", "permanent"}, {"pleasent", "pleasant"},
    {"postition", "position"}, {"pregnent", "pregnant"}, {"puting", "putting"}, {"pwoer", "power"},
    {"quesion", "question"}, {"reccomend", "recommend"}, {"recieve", "receive"},
    {"reccomend", "recommend"}, {"religous", "religious"},
    // 161-180
    {"reluctent", "reluctant"}, {"remeber", "remember"}, {"representives", "representatives"},
    {"resorces", "resources"}, {"responce", "response"}, {"restaraunt", "restaurant"},
    {"reveiw", "review"}, {"rumers", "rumors"}, {"rythm", "rhythm"}, {"saidhe", "said he"},
    {"secratary", "secretary"}, {"seh", "she"}, {"sentance", "sentence"}, {"shcool", "school"},
    {"shineing", "shining"}, {"shiped", "shipped"}, {"simalar", "similar"}, {"similiar", "similar"},
    {"sincerly", "sincerely"}, {"smae", "same"},
    // 181-200
    {"smoe", "some"}, {"sohw", "show"}, {"somethign", "something"}, {"speach", "speech"},
    {"statment", "statement"}, {"stpo", "stop"}, {"successfull", "successful"},
    {"sucess", "success"}, {"sufficiant", "sufficient"}, {"suprise", "surprise"},
    {"swiming", "swimming"}, {"tahn", "than"}, {"taht", "that"}, {"tath", "that"},
    {"tecnical", "technical"}, {"teh", "the"}, {"tehy", "they"}, {"termoil", "turmoil"},
    {"tghe", "the"}, {"thansk", "thanks"},
    // 201-220
    {"their are", "there are"}, {"their is", "there is"}, {"themself", "themselves"},
    {"theri", "their"}, {"thesame", "the same"}, {"thge", "the"}, {"thigsn", "things"},
    {"thna", "than"}, {"thne", "then"}, {"thnig", "thing"}, {"thsi", "this"}, {"thsoe", "those"},
    {"thta", "that"}, {"tihs", "this"}, {"timne", "time"}, {"tje", "the"}, {"tjhe", "the"},
    {"tkae", "take"}, {"tomorow", "tomorrow"}, {"totaly", "totally"},
    // 221-240
    {"tothe", "to the"}, {"truely", "truly"}, {"tryed", "tried"}, {"unpleasently", "unpleasantly"},
    {"untill", "until"}, {"vulnerible", "vulnerable"}, {"waht", "what"}, {"warrent", "warrant"},
    {"watn", "want"}, {"wehn", "when"}, {"werre", "were"}, {"whcih", "which"}, {"whta", "what"},
    {"wierd", "weird"}, {"wihch", "which"}, {"wiht", "with"}, {"withe", "with"}, {"woh", "who"},
    {"writting", "writing"}, {"wtih", "with"},
    // 241-243
    {"wya", "way"}, {"yuo", "you"}, {"yuor", "your"},
}};

// Walks the array front to back and converts both strings with fromLatin1, so the checker receives
// slot 1 first and slot 243 last. The repeated typo is passed twice, at slots 157 and 159, with
// the same correction each time. Any non-ASCII byte added to a literal would be read as Latin-1.
void LoadTypoTable(SpellChecker &checker)
{
    for (const TypoEntry &entry : TypoTable)
        checker.addPair(QString::fromLatin1(entry.typo), QString::fromLatin1(entry.correction));
}
